// The battle flow: preparing the battle, its waves one after another, the bosses, the deaths
// and removals of zombies, the win, and the reward lists.

#include "game/core/battle/Gameplay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/framework/KvDefine.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/KvEnvironment.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBoss1.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieTroll.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/rewards/Gift.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

using engine::Log;

namespace {

// The first entry of a reward list of the kind and value, or none.
ConfigLuckyMissionGiftRecord* SameReward(const Gameplay::RewardList& list, eTypeLuckyGift typeGift, uint8_t value) {
    for (const std::shared_ptr<ConfigLuckyMissionGiftRecord>& entry : list) {
        if (entry->typeGift == typeGift && entry->value == value) {
            // The list keeps ownership. The callers add their amount to the entry at once and do
            // not hold on to the pointer.
            return entry.get();
        }
    }
    return nullptr;
}
// Seconds the servant cycle waits between removing one group and releasing the next.
constexpr float kServantRespawnSeconds = 2.0f;
// The Rocky loop's pause once only the boss is left, before the servants come again.
constexpr int kRockyServantCooldownSeconds = 2;
// Stored missions past this are logged when a battle is won.
constexpr int kLoggedMissionCounter = 3;

// May be null, so callers test the result before counting.
KvAchievementManager* Achievements() { return KvSystem::instance()->achievementManager.Get(); }
}  // namespace

void Gameplay::Awake() {
    // Claims the singleton slot, so zombies find the battle they belong to.
    instance();
    // Gives each kind below kKindSlots a zero entry, so later counting starts from known values.
    for (int kind = 0; kind < kKindSlots; ++kind) {
        maxSpawnZombie[kind] = 0;
        curSpawnedZombie[kind] = 0;
    }
    // Comes last, so that whatever the hub sets off finds the singleton claimed and the counts
    // cleared.
    KvSystem::instance()->Init();
}

// ---- preparing the battle ----------------------------------------------------------------

void Gameplay::InitBattleData() {
    KvSystem* hub = KvSystem::instance();
    if (hub->questManager) {
        hub->questManager->ResetQuestBattle();
    }
    hub->endBattle = false;
    battleWon = false;
    // These two lists run in parallel: the same index in both describes one zombie. They are
    // cleared together here and filled together in InitZombieWaves.
    listZombieBattle.clear();
    listZombieMoveSpeed.clear();
    currMission = hub->GetCurMissionSelect();
    currBattle = hub->GetConfigByID(currMission.battleInfoID);
    // A null currBattle marks a battle that cannot be played. InitZombieWaves, StartInitBattle and
    // ShowGuiCooldown return early on it, so the caller may go on with its steps after a failure
    // here.
    if (!currBattle) {
        AbandonBattle("battle " + std::to_string(currMission.battleInfoID) + " has no record");
        return;
    }
    hub->userData.countBattleInit = currBattle->minbattleonmap;
    missionID = currBattle->missionID;
    // A daily-bonus battle plays one of its missions, drawn anew each time.
    if (missionID == 0) {
        missionID = engine::Random::Range(KvDefine::MIN_IDMISSION_DAILY_BONUS, KvDefine::MAX_IDMISSION_DAILY_BONUS);
    }
}

// Turns the mission's rows into one list entry per zombie. It needs the missionID and the emptied
// lists from InitBattleData, and it checks the tables before it changes the wave state.
void Gameplay::InitZombieWaves() {
    if (!currBattle) {
        return;
    }
    ConfigManager& config = ConfigManager::instance();
    const ConfigMission* missions = config.Filled(config.configMission);
    const ConfigMission::RecordRefs* rows = missions ? missions->GetConfigByMission(missionID) : nullptr;
    if (!rows) {
        AbandonBattle("mission " + std::to_string(missionID) + " has no rows");
        return;
    }
    const ConfigZombie* zombies = config.Filled(config.configZombie);
    // A missing boss record ends the battle, since without its boss there is nothing to win. A
    // battle with bossID 0 skips the check.
    if (IsBossBattle() && !(zombies && zombies->GetZombieRecord(currBattle->bossID))) {
        AbandonBattle("boss " + std::to_string(currBattle->bossID) + " has no zombie record");
        return;
    }
    numberWaveBattle = missions->GetNumberWaveByMission(missionID);
    listConfigMissionRecord.clear();
    for (const ConfigMissionRecord* row : *rows) {
        // A row with an unknown zombie costs just that row, and the mission goes on with the
        // others.
        const ZombieRecord* zombie = zombies ? zombies->GetZombieRecord(row->IDZombie) : nullptr;
        if (!zombie) {
            Log::Error("Mission " + std::to_string(missionID) + " row " + std::to_string(row->ID) + ": zombie " +
                       std::to_string(row->IDZombie) + " has no record; the row is left out");
            continue;
        }
        float speed = row->Speed;
        // The pause after a release divides by the speed.
        if (!(speed > 0.0f)) {
            Log::Warning("Mission " + std::to_string(missionID) + " row " + std::to_string(row->ID) + ": speed " +
                         std::to_string(speed) + " is taken as 1");
            speed = 1.0f;
        }
        listConfigMissionRecord.push_back(row);
        // A row with Number 3 and Speed 1.5 adds the same record three times and 1.5 three times,
        // which keeps the two lists the same length.
        for (int i = 0; i < row->Number; ++i) {
            listZombieBattle.push_back(zombie);
            listZombieMoveSpeed.push_back(speed);
        }
    }
    if (zombieSpawnPoints.empty()) {
        Log::Error("The battle scene has no spawn points; zombies appear at its centre");
    }
    currZombieActive = 0;
    InitListIndex();
    // One before the first wave: ShowGuiCooldown adds 1 before it starts a wave, so its first call
    // in a normal battle lands on wave 0.
    currWaveBattle = -1;
    CalculateAllZombieBattle();
}

// Runs after InitBattleData and InitZombieWaves, whose battle and wave data it loads from. An
// abandoned battle leaves here after the win flag is cleared, before anything is counted or
// created.
void Gameplay::StartInitBattle() {
    KvSystem* hub = KvSystem::instance();
    hub->SetIsWin(false);
    if (!currBattle) {
        return;
    }
    const bool boss = IsBossBattle();
    if (boss) {
        LoadWaveBoss();
    } else {
        LoadWaveNormal();
    }
    // The progress display belongs to battles counted by zombies killed; a boss battle hides it.
    MainUIEvent::instance()->SetProgressVisible(!boss);
    if (hub->player && hub->player->spAbFireEnvir) {
        hub->player->spAbFireEnvir->fireSpABConfig.totalDam = currBattle->FuelDamage;
    }
    for (int i = 0; i < currBattle->numberEnvironment; ++i) {
        KvEnvironment::instance()->CreateEnvironment();
    }
    if (hub->questManager) {
        hub->questManager->ProcessOneTimeOffer();
        hub->questManager->Counter(QuestType::TakeBattle);
    }
    // Puts empty lists in place of those of an earlier battle. While a list is unset, the reward
    // methods drop what they are given.
    totalReward.emplace();
    itemDrops.emplace();
    if (hub->trackingManager) {
        hub->trackingManager->StartMission();
    }
}

// Data the battle cannot be played from: the player is told and taken back to the map.
void Gameplay::AbandonBattle(const std::string& reason) {
    Log::Error("The battle cannot be played: " + reason + "; back to the map");
    // Cleared before the state switch, so that calls still arriving for this battle find it gone
    // and do nothing.
    currBattle = nullptr;
    gamePlayWaves.clear();
    // The wave routines remember the number they started with and compare it after their waits, so
    // raising it stops those still waiting.
    ++wavesGeneration;
    KvSystem* hub = KvSystem::instance();
    hub->ShowNotify("This mission cannot be played.");
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
}

// ---- waves -------------------------------------------------------------------------------

void Gameplay::ShowGuiCooldown() {
    if (!currBattle) {
        return;
    }
    // With three waves a normal battle goes from -1 through 0, 1 and 2, and the step to 3 wins. A
    // boss battle is set to the last wave, 2, on each call, so it does not win here but in
    // ZombieDestroyed.
    currWaveBattle = IsBossBattle() ? numberWaveBattle - 1 : currWaveBattle + 1;
    if (currWaveBattle < numberWaveBattle) {
        EndGuiCooldown(currBattle->timeRelaxPerWave);
    } else {
        Win();
    }
}

void Gameplay::EndGuiCooldown(float time) {
    if (IsBossBattle()) {
        StartRoutine(StartWaveBoss(time), "StartWaveBoss");
    } else {
        StartRoutine(StartWaveNormal(time), "StartWaveNormal");
    }
    // The gifts of the wave are created in this same call and do not wait for the relax time. An
    // entry of wave 2 with count 3 makes three gifts when wave 2 is announced.
    for (const auto& [wave, count] : currBattle->dicNumberGiftInWave) {
        if (wave != currWaveBattle) {
            continue;
        }
        for (int i = 0; i < count; ++i) {
            Gift::CreateGift(eGift::GiftPrefab);
        }
    }
}

engine::Routine Gameplay::StartWaveNormal(float time) {
    KvSystem* hub = KvSystem::instance();
    // The battle may be abandoned or its waves replaced during a wait. The routine keeps this
    // number to notice it, and checks again before it indexes gamePlayWaves.
    const uint64_t generation = wavesGeneration;
    while (!hub->isGameStarted) {
        co_await engine::NextFrame();
    }
    if (!WavesUnchanged(generation) || !IsCurrentWave(currWaveBattle)) {
        co_return;
    }
    if (gamePlayWaves[static_cast<size_t>(currWaveBattle)].alert) {
        MainUIEvent::instance()->ActiveAlert(3);
        // The alert's wait comes on top of the relax time below. Nothing reads the waves between
        // the two, so one check after both is enough.
        co_await engine::WaitSeconds(longTimeSpan);
    }
    co_await engine::WaitSeconds(time);
    if (!WavesUnchanged(generation) || !IsCurrentWave(currWaveBattle)) {
        co_return;
    }
    CalculateSpawnZombie(currWaveBattle);
    // A wave without zombies has nothing whose removal could end it.
    const GPWave& wave = gamePlayWaves[static_cast<size_t>(currWaveBattle)];
    if (wave.totalAmountZombie < 1 && currZombieActive < 1) {
        ShowGuiCooldown();
    }
}

// Releases the boss first. For Rocky it then stays alive as a loop that sends the servants stored
// in the same last wave; for other bosses it ends after the release.
engine::Routine Gameplay::StartWaveBoss(float /*time*/) {
    KvSystem* hub = KvSystem::instance();
    const uint64_t generation = wavesGeneration;
    while (!hub->isGameStarted) {
        co_await engine::NextFrame();
    }
    if (!WavesUnchanged(generation) || gamePlayWaves.empty() || !gamePlayWaves.back().zombileBoss) {
        co_return;
    }
    const int lastWave = static_cast<int>(gamePlayWaves.size()) - 1;
    // A shared copy, so the slot stays valid even if the wave list changes.
    const std::shared_ptr<ZombieSpawned> boss = gamePlayWaves.back().zombileBoss;
    engine::GameObject* bossObject = boss->zombieTrans ? &boss->zombieTrans->gameObject() : nullptr;
    StartZombieType(bossObject, boss->zombieType, boss->spawnPointIndex, boss->zombieMoveSpeed);
    // The boss counts as one active zombie, which is why the loop below takes a count of 1 or less
    // to mean that no servants are left.
    currZombieActive += 1;
    if (boss->zombieType != static_cast<int>(ZombieModel::Rocky)) {
        // The troll releases its servants itself, through the servant cycle.
        co_return;
    }
    // The servants come again each time the boss is found alone in the scene; while they are
    // about, the loop only keeps checking.
    isKilledBoss = false;
    bool isComing = false;
    while (WavesUnchanged(generation)) {
        // Set by CountBossDeath at the boss's death or removal, which ends the supply of servants.
        if (isKilledBoss) {
            co_return;
        }
        // Looked up anew on each pass, because a reference would not survive a change of the list
        // during a wait.
        GPWave& servants = gamePlayWaves[static_cast<size_t>(lastWave)];
        if (servants.remainZombie >= 1 && !isComing) {
            CalculateSpawnZombie(lastWave);
            isComing = true;
        }
        co_await engine::WaitSeconds(longTimeSpan);
        if (!WavesUnchanged(generation)) {
            co_return;
        }
        // With four servants the count falls back to 1 when the last is removed. The wave is then
        // marked as having all four to release again, and the next pass sends them after the
        // cooldown.
        if (currZombieActive <= 1) {
            GPWave& again = gamePlayWaves[static_cast<size_t>(lastWave)];
            again.remainZombie = again.totalAmountZombie;
            isComing = false;
            co_await engine::WaitSeconds(static_cast<float>(kRockyServantCooldownSeconds));
        }
    }
}

// Closes the wave's message first and then lets ShowGuiCooldown move on to the next wave or to the
// win.
engine::Routine Gameplay::EndGuiWaveCompleted(float time) {
    co_await engine::WaitSeconds(time);
    GuiManager::instance()->Hide("guiWaveCompleted");
    ShowGuiCooldown();
}

// ---- deaths and removals -----------------------------------------------------------------

void Gameplay::ReallyDead(ZombieBase* zombie) {
    // Zombies placed outside the waves count neither as deaths here nor as removals in
    // ZombieDestroyed, or they would end a wave or the battle early.
    if (zombie && zombie->outsideWaves) {
        return;
    }
    // Stands before the boss-battle return, so that a boss is recorded there too.
    CountBossDeath(zombie);
    if (IsBossBattle()) {
        return;
    }
    _currentZombieDestroyed += 1;
    // Sets just the win flag, at the death of the last zombie. The result screen waits for the
    // removals, which reach Win through ZombieDestroyed.
    if (_currentZombieDestroyed >= _totalZombie) {
        KvSystem::instance()->SetIsWin(true);
    }
}

// The boss's achievements count once per battle: at its first death or removal.
void Gameplay::CountBossDeath(ZombieBase* zombie) {
    // A cast of a null zombie gives null, so a missing zombie is taken as no boss.
    const bool isBoss = dynamic_cast<ZombieBoss1*>(zombie) || dynamic_cast<ZombieTroll*>(zombie);
    if (!isBoss) {
        return;
    }
    if (!isKilledBoss) {
        if (KvAchievementManager* achievements = Achievements()) {
            const AchievementRecord* withGun = KvAchievementManager::GetCurrAchievementByType(AchievementType::KillBossWithGun);
            // Needs exactly one gun fired in the whole battle, and it must be the one the
            // achievement names. No gun at all earns the other achievement below, and two guns
            // earn neither.
            if (withGun && listGunFireInBattle.size() == 1 && listGunFireInBattle.front() == withGun->IdObject) {
                achievements->Counter(AchievementType::KillBossWithGun, 1);
            }
            if (listGunFireInBattle.empty()) {
                achievements->Counter(AchievementType::KillBossWithoutGun, 1);
            }
        }
    }
    isKilledBoss = true;
}

// Moves the battle on at each removal, while ReallyDead counts deaths. In a normal battle it ends
// the wave; in a boss battle it wins or refills the servants' slots.
void Gameplay::ZombieDestroyed(ZombieBase* zombie) {
    if (zombie && zombie->outsideWaves) {
        return;
    }
    _zombiesRemoved += 1;
    if (!currBattle || !IsCurrentWave(currWaveBattle)) {
        return;
    }
    currZombieActive -= 1;
    if (!IsBossBattle()) {
        const GPWave& wave = gamePlayWaves[static_cast<size_t>(currWaveBattle)];
        // Both conditions are needed: with 4 of 10 zombies still to be released, an empty field
        // must not end the wave.
        if (wave.remainZombie < 1 && currZombieActive < 1) {
            ShowGuiCooldown();
        }
        return;
    }
    // Repeated here for a boss that is removed without a reported death. If its death was already
    // counted, the flag keeps the achievements from counting twice.
    CountBossDeath(zombie);
    // A dead boss is not enough while servants are still about; the removal of the last of them
    // wins.
    if (currZombieActive < 1 && isKilledBoss) {
        Win();
    }
    // Rocky's servants are released again and again: a removed one gets a fresh hidden instance.
    GPWave& last = gamePlayWaves.back();
    if (!last.zombileBoss || last.zombileBoss->zombieType != static_cast<int>(ZombieModel::Rocky)) {
        return;
    }
    for (const std::shared_ptr<ZombieSpawned>& slot : last.zombieList) {
        if (slot->zombieBase.Get() == zombie) {
            engine::GameObject* fresh = SpawnInitZombieType(slot->zombieId, slot->zombieType);
            slot->zombieTrans = fresh ? &fresh->transform() : nullptr;
            slot->zombieBase = fresh ? fresh->GetComponent<ZombieBase>() : nullptr;
            break;
        }
    }
}

// Removes at most one zombie per call, the first in the pool's list, and does nothing when there
// is no pool or the list is empty.
void Gameplay::RemoveZombie() {
    ZombiePoolManager* pool = KvSystem::instance()->zombilePool.Get();
    if (!pool || pool->zombiesSpawned.empty()) {
        return;
    }
    if (ZombieBase* first = pool->zombiesSpawned.front().Get()) {
        first->Despawn();
    }
}

void Gameplay::Win() {
    // Both ShowGuiCooldown and ZombieDestroyed can lead here, so the flag keeps the result and its
    // achievements to once per battle.
    if (battleWon) {
        return;
    }
    battleWon = true;
    KvSystem* hub = KvSystem::instance();
    const int curMis = hub->CurMis();
    if (curMis > kLoggedMissionCounter) {
        Log::Info("SingletonMono<KvSystem>.instance.CurMis" + std::to_string(curMis));
    }
    // Ended before its result opens, so neither the back key nor the background pauses it.
    hub->isGameEnded = true;
    GuiManager::instance()->Show("uiResultControl");
    if (KvAchievementManager* achievements = Achievements()) {
        achievements->Counter(AchievementType::FinishMission, 1);
        // Without IsShoted a battle won with no shot fired could pass as full accuracy.
        if (IsShoted && IsFullAccuracy) {
            achievements->Counter(AchievementType::Accuracy, 1);
        }
    }
    if (hub->trackingManager) {
        hub->trackingManager->EndMission(BattleResult::WON);
    }
}

// ---- the troll's servants ----------------------------------------------------------------

void Gameplay::TrollCallServant() { currentZombieServantState = ZombieServant::KillAllZombieServant; }

// Carries out what TrollCallServant asks for, since that call only sets the state. Until the game
// has started, the servant cycle stands still.
void Gameplay::Update() {
    if (!KvSystem::instance()->isGameStarted) {
        return;
    }
    // The power mode's step comes first here, with the power mode's issue.
    ServantStep(engine::Time::deltaTime());
}

// Takes one state per call: kill, wait, spawn, then rest. With steps of 0.5 seconds, the kill is
// followed by four waiting calls that add up to 2.0, and the fifth spawns. A new call from the
// troll starts the cycle over from the kill.
void Gameplay::ServantStep(float deltaTime) {
    switch (currentZombieServantState) {
        case ZombieServant::KillAllZombieServant:
            KillServants();
            // Set outright to the troll alone, whatever the removals just before have left in the
            // count.
            currZombieActive = 1;
            currentZombieServantState = ZombieServant::WaitingForZombieServantDead;
            timeDead = 0.0f;
            break;
        case ZombieServant::WaitingForZombieServantDead:
            timeDead += deltaTime;
            if (timeDead >= kServantRespawnSeconds) {
                currentZombieServantState = ZombieServant::SpawnZombieServant;
            }
            break;
        case ZombieServant::SpawnZombieServant:
            SpawnZombieServant();
            currentZombieServantState = ZombieServant::None;
            break;
        case ZombieServant::None:
            break;
    }
}

void Gameplay::KillServants() {
    if (!IsCurrentWave(currWaveBattle)) {
        return;
    }
    // A copy: each removal may change the slots.
    const std::vector<std::shared_ptr<ZombieSpawned>> slots = gamePlayWaves[static_cast<size_t>(currWaveBattle)].zombieList;
    for (const std::shared_ptr<ZombieSpawned>& slot : slots) {
        ZombieBase* servant = slot->zombieBase.Get();
        // Passes over empty slots, servants not yet released and the troll itself, which must
        // survive its own call.
        if (!slot->zombieTrans || !servant || !servant->isStartedAction || dynamic_cast<ZombieTroll*>(servant)) {
            continue;
        }
        servant->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
        // The effect takes its place from the servant, so it comes before the removal.
        ControlEffectObject::instance()->ZombieServantDead(servant->transform().position());
        servant->Despawn();
    }
}

void Gameplay::SpawnZombieServant() {
    // Also protects the remainder below from a division by zero.
    if (numberWaveBattle < 1 || !currBattle) {
        return;
    }
    // Walks through the waves in a circle: with three waves, a battle standing at the last one, 2,
    // goes on with 0, 1, 2 and 0 again.
    currWaveBattle = (currWaveBattle + 1) % numberWaveBattle;
    Log::Info(std::to_string(currWaveBattle) + " " + std::to_string(numberWaveBattle));
    if (!IsCurrentWave(currWaveBattle)) {
        return;
    }
    for (const std::shared_ptr<ZombieSpawned>& slot : gamePlayWaves[static_cast<size_t>(currWaveBattle)].zombieList) {
        // An empty slot gets a new instance, which is added to the count of its kind. A slot that
        // still has its zombie has it initialised again with the battle's health factor and adds
        // nothing to the count.
        if (!slot->zombieTrans) {
            engine::GameObject* instance = SpawnInitZombieType(slot->zombieId, slot->zombieType);
            slot->zombieTrans = instance ? &instance->transform() : nullptr;
            slot->zombieBase = instance ? instance->GetComponent<ZombieBase>() : nullptr;
            curSpawnedZombie[slot->zombieType] += 1;
        } else if (slot->zombieBase) {
            slot->zombieBase->Init(slot->zombieId, currBattle->biasHealthZombie);
        }
    }
    // Comes after the loop, so that the slots are filled before the release begins.
    CalculateSpawnZombie(currWaveBattle);
}

// ---- questions and rewards ---------------------------------------------------------------

bool Gameplay::IsBossBattle() const { return currBattle && currBattle->bossID != 0; }

// Without a battle the factor is 1, which leaves a reward unchanged when multiplied.
uint16_t Gameplay::GetBiasReward() const { return currBattle ? currBattle->biasReward : 1; }

int Gameplay::GetHealthStone() const { return currBattle ? currBattle->HealthStone : 0; }

int Gameplay::GetPowDamageReceived() const { return currBattle ? currBattle->powDamageReceived : 0; }

// Looks the kind up without adding it to the map; an unknown kind gives 0.
int Gameplay::MaxZombieSpawnInBattle(int kind) const {
    const auto found = maxSpawnZombie.find(kind);
    return found == maxSpawnZombie.end() ? 0 : found->second;
}

void Gameplay::AddTotalReward(const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record) {
    MergeReward(totalReward, record);
}

// Builds a record of its own when the kind and value are new, so the caller needs none. Otherwise
// the amount joins the existing entry: 5 and then 3 of the same reward make one entry of 8.
void Gameplay::AddTotalReward(eTypeLuckyGift typeGift, uint8_t value, int32_t number) {
    if (!totalReward) {
        return;
    }
    if (ConfigLuckyMissionGiftRecord* entry = SameReward(*totalReward, typeGift, value)) {
        entry->number += number;
        return;
    }
    auto record = std::make_shared<ConfigLuckyMissionGiftRecord>();
    record->typeGift = typeGift;
    record->value = value;
    record->number = number;
    totalReward->push_back(std::move(record));
}

void Gameplay::AddItemDrop(const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record) { MergeReward(itemDrops, record); }

// The first entry of the same kind and value takes the amount; otherwise the record itself joins.
void Gameplay::MergeReward(std::optional<RewardList>& list, const std::shared_ptr<ConfigLuckyMissionGiftRecord>& record) {
    // Rewards that come before StartInitBattle has made the lists, and null records, are dropped
    // without a message.
    if (!list || !record) {
        return;
    }
    if (ConfigLuckyMissionGiftRecord* entry = SameReward(*list, record->typeGift, record->value)) {
        entry->number += record->number;
        return;
    }
    list->push_back(record);
}

bool Gameplay::PlayerIsDead() const {
    const PlayerController* player = KvSystem::instance()->player.Get();
    // With no player in the hub the answer is false, so a missing player does not count as dead.
    return player && player->isDead();
}

}  // namespace holdout
