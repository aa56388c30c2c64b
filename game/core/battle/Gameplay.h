#pragma once
// One battle of a battle scene: turns the selected mission into waves of zombie slots, starts
// each wave after its relax pause, releases a wave's zombies at the scene's spawn points within
// the wave's and each kind's limits, decides when a wave and the battle are over, runs the two
// boss variants, and keeps the battle's statistics and reward lists for the result screen.
//
// Every timed sequence is a routine of this object, so stopping its routines stops the battle.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/tables/ConfigLuckyMissionGift.h"
#include "game/core/data/UserData.h"
#include "game/core/framework/SingletonMono.h"
#include "game/enemies/ZombieModel.h"
#include "game/enemies/ZombieSpawned.h"

namespace holdout {

struct BattleConfig;
struct ConfigMissionRecord;
struct ZombieRecord;
class ZombieBase;

// The step of the troll's servant cycle.
enum class ZombieServant { None = 0, KillAllZombieServant = 1, WaitingForZombieServantDead = 2, SpawnZombieServant = 3 };

// The power mode's state; the power mode itself comes with its own issue.
enum class eZombiesState { None = 0, Nomal = 1, BeginSlow = 2, SlowMotion = 3 };

// One wave: its slots, where each comes from, and how far its release has got.
struct GPWave {
    bool alert = false;
    // Per slot: its entry of the battle's zombie list and its spawn point.
    std::vector<int> zombieIndexList;
    std::vector<int> zombieSpawnPointList;
    // Spawn point to the seconds its release waits before the first zombie.
    std::map<int, float> timeWaitingSpawn;
    int totalAmountZombie = 0;
    // Slots not yet released in the current release.
    int remainZombie = 0;
    // Most zombies in the scene while this wave releases.
    int maxZombies = 0;
    // The boss slot of a boss battle, the same in every wave.
    std::shared_ptr<ZombieSpawned> zombileBoss;
    std::vector<std::shared_ptr<ZombieSpawned>> zombieList;
    std::vector<std::shared_ptr<ZombieSpawned>> zombieBossList;
};

class Gameplay : public SingletonMono<Gameplay> {
public:
    using RewardList = std::vector<std::shared_ptr<ConfigLuckyMissionGiftRecord>>;

    // Where zombie instances wait out of sight.
    static inline const engine::Vector3 ZOMBIE_HIDDEN_PLACE{1000.0f, 1000.0f, 1000.0f};
    // The kinds 0 to 20 that the per-kind limits count.
    static constexpr int kKindSlots = static_cast<int>(ZombieModel::Count);

    // The battle loader's steps, in this order; a replay runs the first three again. A battle
    // whose record, mission rows or boss cannot be found is logged and left for the map.
    void InitBattleData();
    void InitZombieWaves();
    void StartInitBattle();
    // The next wave after its relax pause, or the win after the last; a boss battle goes
    // straight to its last wave.
    void ShowGuiCooldown();
    // Waits, hides the wave-completed banner and shows the cool-down; nothing starts it.
    engine::Routine EndGuiWaveCompleted(float time);

    // A zombie died: the boss of a boss battle is marked killed (its achievements counted once);
    // in a normal battle the kill is counted, and the last kill sets the hub's win flag.
    void ReallyDead(ZombieBase* zombie);
    // A zombie left the scene: counted, and may end the wave or win the battle. With no
    // current wave (before the first, after the last) it does nothing more.
    void ZombieDestroyed(ZombieBase* zombie);
    // The troll howls: the servants in the scene are replaced by the next group.
    void TrollCallServant();
    // Both merge a record into an entry of the same typeGift and value; outside a battle
    // (no list) nothing happens.
    void AddTotalReward(const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record);
    // The same for an amount of a kind and value, making a record only for a new entry (a
    // reward given each head shot).
    void AddTotalReward(eTypeLuckyGift typeGift, uint8_t value, int32_t number);
    void AddItemDrop(const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record);
    // Removes the first zombie the pool has spawned, if any.
    void RemoveZombie();

    const BattleConfig* GetBattleConfig() const { return currBattle; }
    // A neutral 1 outside a battle.
    uint16_t GetBiasReward() const;
    int GetHealthStone() const;
    int GetPowDamageReceived() const;
    // The most instances of that kind made in advance for any one wave; 0 for other kinds.
    int MaxZombieSpawnInBattle(int kind) const;
    bool IsBossBattle() const;
    int totalZombie() const { return _totalZombie; }
    int currentZombieDestroyed() const { return _currentZombieDestroyed; }
    // Zombies that left the scene in this battle, each removal once.
    int zombiesRemoved() const { return _zombiesRemoved; }
    uint16_t CountZBDeadAtOneShot() const { return countZBDeadAtOneShot; }
    void SetCountZBDeadAtOneShot(uint16_t value) { countZBDeadAtOneShot = value; }
    uint16_t CountZBDeadAtOneSkill() const { return countZBDeadAtOneSkill; }
    void SetCountZBDeadAtOneSkill(uint16_t value) { countZBDeadAtOneSkill = value; }

    // The kinds whose templates the battle's pool makes: the kinds its mission's rows name (for
    // a daily-bonus battle, those of every mission it may draw), and in a boss battle its boss
    // and every kind a boss battle counts in its waves. Rows naming no zombie record add nothing.
    static std::set<ZombieModel> KindsOfBattle(const BattleConfig& battle);

    // Waves and their release.
    void CalculateAllZombieBattle();
    void InitListIndex();
    void ClearCurSpawnedZombie();
    void LoadWaveNormal();
    void LoadWaveBoss();
    // A hidden, set-up instance of the zombie from the hub's pool; none without one.
    engine::GameObject* SpawnInitZombieType(int zombieId, int kind);
    // Starts one release routine per spawn point of the wave, stopping those still running.
    void CalculateSpawnZombie(int wave);
    void SpawnZombie(ZombieSpawned& slot);
    void StartZombieType(engine::GameObject* instance, int kind, int point, float speed);
    // A random point of the spawn area and the way zombies enter there.
    engine::Vector3 getPositionComing(int point, AppearanceType& appearanceType);

    void Awake() override;
    void Update() override;

    // The battle.
    MisssionInfo currMission;
    const BattleConfig* currBattle = nullptr;
    int missionID = 0;
    std::vector<const ConfigMissionRecord*> listConfigMissionRecord;
    int numberWaveBattle = 0;
    int currWaveBattle = -1;
    std::vector<const ZombieRecord*> listZombieBattle;
    std::vector<float> listZombieMoveSpeed;
    std::vector<GPWave> gamePlayWaves;
    int currZombieActive = 0;
    bool isKilledBoss = false;
    ZombieServant currentZombieServantState = ZombieServant::None;
    float timeDead = 0.0f;
    float longTimeSpan = 3.0f;
    std::optional<RewardList> totalReward;
    std::optional<RewardList> itemDrops;
    // The scene's spawn points, each with a ZombiePlacement; set by the scene.
    std::vector<engine::Ref<engine::Transform>> zombieSpawnPoints;

    // Per kind 0 to 20: instances made in advance at most, and made so far.
    std::map<int, int> maxSpawnZombie;
    std::map<int, int> curSpawnedZombie;
    // During a release: spawn point to its slot positions, in the order the points were met.
    std::vector<std::pair<int, std::vector<int>>> indexZombieNew;
    std::vector<int> indexPositions;

    // The power mode's, read by the zombies and the battle screen.
    eZombiesState zombiesState = eZombiesState::None;
    float timePow = 5.0f;
    float currentTimePow = 0.0f;

    // Statistics for the result screen, written by the player, the weapon, the zombies and the
    // battle screen.
    bool IsFullAccuracy = true;
    bool IsShoted = false;
    int numberOfShootedAmmo = 0;
    int numberOfShootedAmmoOnZombie = 0;
    int CounterHeadShotPerBattle = 0;
    bool isAttacked = false;
    int deadByShotBody = 0;
    bool isPlayerLowHP = false;
    int CountZBDeadAtOneReload = 0;
    int CountPlayerBehit = 0;
    std::vector<int> listGunFireInBattle;

private:
    engine::Routine StartWaveNormal(float time);
    engine::Routine StartWaveBoss(float time);
    engine::Routine SpawnZombieAtSpawnPoint(int point, std::vector<int> list, int wave);
    void EndGuiCooldown(float time);
    void Win();
    bool IsCurrentWave(int wave) const { return wave >= 0 && wave < static_cast<int>(gamePlayWaves.size()); }
    bool PlayerIsDead() const;
    // Whether a routine started for these waves still belongs to them (a replay rebuilds them).
    bool WavesUnchanged(uint64_t generation) const { return generation == wavesGeneration; }
    void CountBossDeath(ZombieBase* zombie);
    void FillSlots(GPWave& wave);
    void RefillExplorerPool();
    void ServantStep(float deltaTime);
    void KillServants();
    void SpawnZombieServant();
    void AbandonBattle(const std::string& reason);
    static void MergeReward(std::optional<RewardList>& list, const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record);

    int _totalZombie = 0;
    int _currentZombieDestroyed = 0;
    int _zombiesRemoved = 0;
    uint16_t countZBDeadAtOneShot = 0;
    uint16_t countZBDeadAtOneSkill = 0;
    uint64_t wavesGeneration = 0;
    // The result is shown once per preparation of the battle.
    bool battleWon = false;
};

}  // namespace holdout
