// The waves of a battle: building them from the mission's rows, the per-kind limits, filling
// their slots with hidden instances before the battle, and releasing a wave at its spawn points.

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/Pool.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvDefine.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/battle/Rada.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/ReviveUI.h"

namespace holdout {

using engine::Log;

namespace {
// Limits on a low-performance device: zombies of a wave in the scene at once, and instances
// of one kind made in advance.
constexpr int kLowDeviceWaveZombies = 8;
constexpr int kLowDeviceKindInstances = 5;
// Path-finding agents made ready for the walkers during loading.
constexpr int kExplorersReady = 15;
// How a started zombie is slowed: by the power mode, by the tutorial, and while the revive
// screen pauses the battle.
constexpr float kPowerModeSlowMotion = 0.02f;
constexpr float kTutorialSlowMotion = 0.01f;
constexpr float kRevivePause = 0.0f;

bool IsLowDevice() { return DeviceInfo::instance().performanceLevel() == PerformanceLevel::Low; }

// A null record falls under kind 0, so the counting code needs no null check of its own.
int KindOf(const ZombieRecord* zombie) { return zombie ? static_cast<int>(zombie->zombieType) : 0; }
}  // namespace

// ---- building the waves ------------------------------------------------------------------

std::set<ZombieModel> Gameplay::KindsOfBattle(const BattleConfig& battle) {
    // Filled can return no table. The lookups below test for that, so missing mission or zombie
    // tables simply add no kinds. The result is a set, so a zombie named by many rows or missions
    // still adds its kind once.
    ConfigManager& config = ConfigManager::instance();
    const ConfigMission* missions = config.Filled(config.configMission);
    const ConfigZombie* zombies = config.Filled(config.configZombie);
    std::set<ZombieModel> kinds;
    const auto addZombie = [&](int zombieId) {
        if (const ZombieRecord* zombie = zombies ? zombies->GetZombieRecord(zombieId) : nullptr) {
            kinds.insert(static_cast<ZombieModel>(zombie->zombieType));
        }
    };
    std::vector<int32_t> drawn{battle.missionID};
    // Mission 0 means the battle has no fixed mission, so the whole daily-bonus range is
    // collected. The loop stops before MAX_IDMISSION_DAILY_BONUS, so that id itself is not
    // included.
    if (battle.missionID == 0) {
        drawn.clear();
        for (int mission = KvDefine::MIN_IDMISSION_DAILY_BONUS; mission < KvDefine::MAX_IDMISSION_DAILY_BONUS; ++mission) {
            drawn.push_back(mission);
        }
    }
    for (const int32_t mission : drawn) {
        if (const ConfigMission::RecordRefs* rows = missions ? missions->GetConfigByMission(mission) : nullptr) {
            for (const ConfigMissionRecord* row : *rows) {
                addZombie(row->IDZombie);
            }
        }
    }
    if (battle.bossID != 0) {
        addZombie(battle.bossID);
        // CalculateAllZombieBattle counts one of every boss kind in each wave of a boss battle, so
        // all of those kinds are added here, not just the kind of bossID.
        for (const ZombieKind& kind : ZombieKinds::All()) {
            if (kind.isBoss) {
                kinds.insert(kind.model);
            }
        }
    }
    return kinds;
}

// Needs numberWaveBattle, listConfigMissionRecord and listZombieBattle filled beforehand, because
// the indices built here point into listZombieBattle. The waves hold only indices and points at
// this stage; LoadWaveNormal or LoadWaveBoss then makes the slots.
void Gameplay::CalculateAllZombieBattle() {
    gamePlayWaves.clear();
    // Release routines suspended across this rebuild compare their stored number with this one
    // through WavesUnchanged and end, instead of indexing the new waves with old positions.
    ++wavesGeneration;
    const bool low = IsLowDevice();
    const int spawnPoints = static_cast<int>(zombieSpawnPoints.size());
    // The rows stand in ascending wave order, so this running index names the same entries of
    // listZombieBattle that the expansion of the rows made.
    int next = 0;
    for (int w = 1; w <= numberWaveBattle; ++w) {
        GPWave wave;
        for (const ConfigMissionRecord* row : listConfigMissionRecord) {
            if (row->Wave != w) {
                continue;
            }
            // alert and maxZombies belong to the wave but are read from each of its rows, so the
            // last row of the wave decides. On a low-performance device a row's 12 becomes 8,
            // while 6 stays 6.
            wave.alert = row->Alert == 1;
            wave.maxZombies = low ? std::min<int>(row->maxZombies, kLowDeviceWaveZombies) : row->maxZombies;
            // A Position at or beyond the number of spawn points falls back to point 0, so a row
            // written for a larger scene still releases its zombies.
            const int point = row->Position < spawnPoints ? row->Position : 0;
            // Each row becomes Number slots. With wave 1 rows of 3 and 2 zombies, the first gives
            // entries 0 to 2 and the second 3 and 4; next is then 5, where wave 2 begins.
            for (int j = 0; j < row->Number; ++j) {
                wave.zombieIndexList.push_back(next + j);
                wave.zombieSpawnPointList.push_back(point);
                wave.totalAmountZombie += 1;
            }
            // The wait is kept per point, not per row: when two rows of a wave share a point, the
            // later row's wait replaces the earlier one.
            wave.timeWaitingSpawn[point] = row->timeWaitingSpawn;
            next += row->Number;
        }
        wave.remainZombie = wave.totalAmountZombie;
        gamePlayWaves.push_back(std::move(wave));
    }

    // A kind's limit is its largest count in any one wave; the bosses count one in each wave.
    for (const GPWave& wave : gamePlayWaves) {
        std::array<int, kKindSlots> counts{};
        if (IsBossBattle()) {
            for (const ZombieKind& kind : ZombieKinds::All()) {
                if (kind.isBoss) {
                    counts[static_cast<size_t>(kind.model)] = 1;
                }
            }
        }
        for (const int index : wave.zombieIndexList) {
            const int kind = KindOf(listZombieBattle[static_cast<size_t>(index)]);
            if (kind >= 0 && kind < kKindSlots) {
                counts[static_cast<size_t>(kind)] += 1;
            }
        }
        for (int kind = 0; kind < kKindSlots; ++kind) {
            // A kind not yet in the map starts at 0, and the maximum keeps the largest count met
            // so far. A kind with 4 zombies in wave 1 and 7 in wave 2 ends with 7, or with 5 on a
            // low-performance device.
            int& limit = maxSpawnZombie[kind];
            limit = std::max(limit, counts[static_cast<size_t>(kind)]);
            if (low) {
                limit = std::min(limit, kLowDeviceKindInstances);
            }
        }
    }
}

void Gameplay::InitListIndex() {
    indexPositions.clear();
    for (int i = 0; i < static_cast<int>(zombieSpawnPoints.size()); ++i) {
        // The list maps a point number to an index of zombieSpawnPoints and is filled one to one.
        // Release code looks points up through it, so it must be rebuilt when the number of spawn
        // points changes.
        indexPositions.push_back(i);
    }
}

void Gameplay::ClearCurSpawnedZombie() {
    curSpawnedZombie.clear();
    for (int kind = 0; kind < kKindSlots; ++kind) {
        curSpawnedZombie[kind] = 0;
    }
}

// ---- filling the slots -------------------------------------------------------------------

void Gameplay::LoadWaveNormal() {
    _totalZombie = 0;
    // FillSlots compares these counts with the limits, so they must be zero before the first wave.
    // They then run on across waves: with a limit of 7 and waves of 4 and 7 of a kind, wave 1 gets
    // 4 instances, wave 2 gets 3, and its other 4 slots stay empty until release.
    ClearCurSpawnedZombie();
    for (GPWave& wave : gamePlayWaves) {
        FillSlots(wave);
    }
    RefillExplorerPool();
}

void Gameplay::LoadWaveBoss() {
    _totalZombie = 0;
    const ConfigZombie* zombies = ConfigManager::instance().configZombie.get();
    const ZombieRecord* record = zombies ? zombies->GetZombieRecord(currBattle->bossID) : nullptr;
    if (record && !gamePlayWaves.empty()) {
        // The boss is made apart from FillSlots, so it counts neither in _totalZombie nor in
        // curSpawnedZombie.
        auto boss = std::make_shared<ZombieSpawned>();
        engine::GameObject* instance = SpawnInitZombieType(record->zombieId, record->zombieType);
        boss->zombieTrans = instance ? &instance->transform() : nullptr;
        boss->zombieBase = instance ? instance->GetComponent<ZombieBase>() : nullptr;
        boss->zombieId = record->zombieId;
        boss->zombieType = record->zombieType;
        boss->zombieMoveSpeed = 1.0f;
        boss->spawnPointIndex = 0;
        for (GPWave& wave : gamePlayWaves) {
            // All waves share this one slot object, so a change to the boss seen through one wave
            // shows in the others.
            wave.zombileBoss = boss;
        }
    }
    for (GPWave& wave : gamePlayWaves) {
        FillSlots(wave);
    }
    RefillExplorerPool();
}

// Instances are made in advance up to the kind's limit; the others are made at release.
void Gameplay::FillSlots(GPWave& wave) {
    // Position k means the same slot in zombieIndexList, zombieSpawnPointList and zombieList.
    // CalculateSpawnZombie relies on this when it hands out positions, so slots must be added in
    // this order and none skipped.
    wave.zombieList.clear();
    for (size_t k = 0; k < wave.zombieIndexList.size(); ++k) {
        const size_t entry = static_cast<size_t>(wave.zombieIndexList[k]);
        const ZombieRecord* record = listZombieBattle[entry];
        const int kind = KindOf(record);
        auto slot = std::make_shared<ZombieSpawned>();
        int& made = curSpawnedZombie[kind];
        if (made < MaxZombieSpawnInBattle(kind)) {
            engine::GameObject* instance = SpawnInitZombieType(record->zombieId, kind);
            slot->zombieTrans = instance ? &instance->transform() : nullptr;
            slot->zombieBase = instance ? instance->GetComponent<ZombieBase>() : nullptr;
            // Counted even when no instance came back, so a kind that cannot be made uses up its
            // limit and is tried again at release by SpawnZombie.
            made += 1;
        }
        slot->zombieId = record->zombieId;
        slot->zombieType = kind;
        slot->spawnPointIndex = wave.zombieSpawnPointList[k];
        slot->zombieMoveSpeed = listZombieMoveSpeed[entry];
        wave.zombieList.push_back(std::move(slot));
        _totalZombie += 1;
    }
}

void Gameplay::RefillExplorerPool() {
    KvSystem* hub = KvSystem::instance();
    if (hub->meshPool) {
        hub->meshPool->DespawnAll();
    }
    if (!hub->explorerPool || !hub->explorerPrefab) {
        return;
    }
    // The agents are all spawned first and returned together afterwards. Returning each one inside
    // the loop could let the pool hand out the same agent again instead of making fifteen.
    for (int i = 0; i < kExplorersReady; ++i) {
        hub->explorerPool->Spawn(hub->explorerPrefab.Get(), engine::Vector3::zero(), engine::Quaternion::identity());
    }
    hub->explorerPool->DespawnAll();
}

engine::GameObject* Gameplay::SpawnInitZombieType(int zombieId, int kind) {
    ZombiePoolManager* pool = KvSystem::instance()->zombilePool.Get();
    // Callers turn this null into a slot without a transform, which SpawnZombie later takes as a
    // sign to try again.
    if (!pool || !currBattle) {
        return nullptr;
    }
    return pool->SpawnZombieType(kind, zombieId, ZOMBIE_HIDDEN_PLACE, true, currBattle->biasHealthZombie);
}

// ---- releasing a wave --------------------------------------------------------------------

void Gameplay::CalculateSpawnZombie(int wave) {
    // Cleared before the check, so an invalid wave leaves no old grouping behind. In that case
    // routines already running are not stopped either.
    indexZombieNew.clear();
    if (!IsCurrentWave(wave)) {
        return;
    }
    const GPWave& released = gamePlayWaves[static_cast<size_t>(wave)];
    // Groups slot positions by spawn point. Slots at points 2, 0, 2, 1 give point 2 with positions
    // 0 and 2, point 0 with position 1, and point 1 with position 3, which makes three routines.
    for (int k = 0; k < static_cast<int>(released.zombieList.size()); ++k) {
        const int point = released.zombieList[static_cast<size_t>(k)]->spawnPointIndex;
        auto found = std::find_if(indexZombieNew.begin(), indexZombieNew.end(),
                                  [point](const auto& entry) { return entry.first == point; });
        if (found == indexZombieNew.end()) {
            indexZombieNew.emplace_back(point, std::vector<int>{});
            // emplace_back may move the vector's storage, so the iterator is taken afresh.
            found = std::prev(indexZombieNew.end());
        }
        found->second.push_back(k);
    }
    // All release routines share one name, so the stop has to come before the loop; inside it,
    // each start would end the routine started just before.
    StopRoutine("SpawnZombieAtSpawnPoint");
    for (const auto& [point, list] : indexZombieNew) {
        StartRoutine(SpawnZombieAtSpawnPoint(point, list, wave), "SpawnZombieAtSpawnPoint");
    }
}

// Releases the slots of one point one after another, while the other points' routines run
// alongside. The list is taken by value because the routine outlives the call and indexZombieNew
// may be cleared or rebuilt while it is suspended.
engine::Routine Gameplay::SpawnZombieAtSpawnPoint(int point, std::vector<int> list, int wave) {
    KvSystem* hub = KvSystem::instance();
    const uint64_t generation = wavesGeneration;
    while (!hub->isGameStarted || KvTutorialManager::isSlowMotion) {
        co_await engine::NextFrame();
    }
    // The waves may have been rebuilt during the wait above, so they are checked before being
    // indexed. The same holds after each later suspension.
    if (!WavesUnchanged(generation) || !IsCurrentWave(wave)) {
        co_return;
    }
    const auto waiting = gamePlayWaves[static_cast<size_t>(wave)].timeWaitingSpawn.find(point);
    co_await engine::WaitSeconds(waiting == gamePlayWaves[static_cast<size_t>(wave)].timeWaitingSpawn.end()
                                     ? 0.0f
                                     : waiting->second);
    if (hub->endBattle) {
        co_return;
    }
    for (const int position : list) {
        if (!WavesUnchanged(generation)) {
            co_return;
        }
        {
            // The block keeps this reference from living across the waits below, during which
            // gamePlayWaves may be rebuilt and the reference left dangling.
            const GPWave& current = gamePlayWaves[static_cast<size_t>(wave)];
            // With the troll as boss, a full scene ends this point's release for good instead of
            // making it wait, for example at 8 active zombies with a maximum of 8. Other battles
            // wait in the loop below until a place is free.
            if (current.zombileBoss && currZombieActive >= current.maxZombies &&
                current.zombileBoss->zombieType == static_cast<int>(ZombieModel::Troll)) {
                co_return;
            }
        }
        while (KvTutorialManager::isSlowMotion ||
               currZombieActive >= gamePlayWaves[static_cast<size_t>(wave)].maxZombies || PlayerIsDead()) {
            co_await engine::NextFrame();
            // Must come before the loop condition is evaluated again, since that indexes
            // gamePlayWaves with the old wave number.
            if (!WavesUnchanged(generation)) {
                co_return;
            }
        }
        if (IsBossBattle() && isKilledBoss) {
            co_return;
        }
        const std::shared_ptr<ZombieSpawned> slot =
            gamePlayWaves[static_cast<size_t>(wave)].zombieList[static_cast<size_t>(position)];
        SpawnZombie(*slot);
        AppearanceType appearance = AppearanceType::Normal;
        if (point < static_cast<int>(indexPositions.size())) {
            const engine::Transform* anchor = zombieSpawnPoints[static_cast<size_t>(indexPositions[static_cast<size_t>(point)])].Get();
            const ZombiePlacement* placement = anchor ? anchor->gameObject().GetComponent<ZombiePlacement>() : nullptr;
            appearance = placement ? placement->appearanceType : AppearanceType::Normal;
        }
        // The gap to the next zombie at this point is the appearance time plus the inverse of the
        // speed: speed 2 adds half a second, speed 0.5 adds two seconds.
        co_await engine::WaitSeconds(hub->TimePlayZombieAppear(appearance) + 1.0f / slot->zombieMoveSpeed);
    }
}

void Gameplay::SpawnZombie(ZombieSpawned& slot) {
    KvSystem* hub = KvSystem::instance();
    if (hub->player && hub->player->AlreadyDead()) {
        return;
    }
    // Done before the instance is checked, so a slot that turns out to have no model still counts
    // as released. The count belongs to the current wave, and a dead player returns above without
    // changing it.
    if (IsCurrentWave(currWaveBattle)) {
        gamePlayWaves[static_cast<size_t>(currWaveBattle)].remainZombie -= 1;
    }
    if (!slot.zombieTrans) {
        engine::GameObject* instance = SpawnInitZombieType(slot.zombieId, slot.zombieType);
        slot.zombieTrans = instance ? &instance->transform() : nullptr;
        slot.zombieBase = instance ? instance->GetComponent<ZombieBase>() : nullptr;
        curSpawnedZombie[slot.zombieType] += 1;
    }
    if (!slot.zombieTrans) {
        // A kind without a template: the slot is dropped from the battle, so it can still end.
        Log::Error("No zombie of kind " + std::to_string(slot.zombieType) + " to release; the slot is left out");
        _totalZombie -= 1;
        // Normally a zombie leaving the scene ends the wave. If the dropped slot was the last one
        // and nobody is active, no such event will follow, so the next step is started here:
        // remainZombie goes from 1 to 0 with currZombieActive at 0.
        const bool waveOver = IsCurrentWave(currWaveBattle) &&
                              gamePlayWaves[static_cast<size_t>(currWaveBattle)].remainZombie < 1 &&
                              currZombieActive < 1;
        if (!IsBossBattle() && waveOver) {
            ShowGuiCooldown();
        }
        return;
    }
    // Raised before the zombie starts, so the limit checks of the other points' routines already
    // include it.
    currZombieActive += 1;
    StartZombieType(&slot.zombieTrans->gameObject(), slot.zombieType, slot.spawnPointIndex, slot.zombieMoveSpeed);
}

void Gameplay::StartZombieType(engine::GameObject* instance, int kind, int point, float speed) {
    if (!instance) {
        return;
    }
    instance->transform().SetPosition(ZOMBIE_HIDDEN_PLACE);
    ZombieBase* zombie = instance->GetComponent<ZombieBase>();
    AppearanceType appearance = AppearanceType::Normal;
    engine::Vector3 position = engine::Vector3::zero();
    bool started = true;
    // The family decides how the zombie enters: walkers get a random place in the point's area,
    // route zombies get the point number itself, and bosses start with a zero position and normal
    // appearance.
    switch (ZombieKinds::Of(kind).family) {
        case ZombieFamily::Walking:
            position = getPositionComing(point, appearance);
            break;
        case ZombieFamily::Route:
            if (zombie) {
                zombie->SetRoute(point);
            }
            break;
        case ZombieFamily::Boss:
            break;
        case ZombieFamily::None:
            // The battle loader prepares no model for these kinds.
            started = false;
            break;
    }
    if (started && zombie) {
        zombie->SetOriginalSpeed(speed);
        zombie->StartAction(appearance, position);
    }
    if (started) {
        SoundManager::instance()->ZombieAppear();
    }

    KvSystem* hub = KvSystem::instance();
    if (hub->curSceneID != SceneID::Map) {
        Rada::instance()->CreateRadaEffect(instance);
    }
    // When several apply, the last one holds.
    if (!zombie) {
        return;
    }
    if (zombiesState == eZombiesState::SlowMotion) {
        zombie->SetSlowMotion(kPowerModeSlowMotion);
    }
    if (KvTutorialManager::isSlowMotion) {
        zombie->SetSlowMotion(kTutorialSlowMotion);
    }
    // Tested last, so the pause wins: with the tutorial and the revive screen both active, 0.01 is
    // set first and then replaced by 0.
    if (ReviveUI::isNeedPauseZB) {
        zombie->SetSlowMotion(kRevivePause);
    }
}

engine::Vector3 Gameplay::getPositionComing(int point, AppearanceType& appearanceType) {
    if (indexPositions.empty()) {
        InitListIndex();
    }
    appearanceType = AppearanceType::Normal;
    if (indexPositions.empty()) {
        return engine::Vector3::zero();
    }
    // An unknown point uses the first one, so a zombie still enters at a real spawn point.
    if (point < 0 || point >= static_cast<int>(indexPositions.size())) {
        point = 0;
    }
    const engine::Transform* anchor = zombieSpawnPoints[static_cast<size_t>(indexPositions[static_cast<size_t>(point)])].Get();
    if (!anchor) {
        return engine::Vector3::zero();
    }
    const ZombiePlacement* placement = anchor->gameObject().GetComponent<ZombiePlacement>();
    // Without a placement there is no area to draw from, so the zombie enters exactly at the
    // anchor with normal appearance.
    if (!placement) {
        return anchor->position();
    }
    appearanceType = placement->appearanceType;
    const float halfWidth = placement->GetHalfWidth();
    const float halfLength = placement->GetHalfLength();
    // Drawn in this order: across, then along.
    const float across = engine::Random::Range(-halfWidth, halfWidth);
    const float along = engine::Random::Range(-halfLength, halfLength);
    // The offsets follow the anchor's own axes, so the area turns with it. With half sizes 2 and
    // 3, draws of -1.5 and 2 put the zombie 1.5 to the anchor's left and 2 ahead of it.
    return anchor->position() + anchor->right() * across + anchor->forward() * along;
}

}  // namespace holdout
