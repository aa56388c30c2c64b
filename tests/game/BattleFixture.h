#pragma once
// A battle place loaded over small battle, mission, zombie and position tables, its battle
// prepared as the battle loader does, with stand-in zombies that die when told, and real
// walkers taken from the zombie pool and started where a test wants them.

#include <functional>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/FastCollider.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/ui/battle/Rada.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/ReviveUI.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout::testing {

// Zombie ids of the test tables.
constexpr int kWalker = 1;
constexpr int kHound = 3;
constexpr int kCop = 4;
constexpr int kMechanic = 7;
constexpr int kRockyBoss = 20;
constexpr int kTrollBoss = 30;

// Battle ids of the test tables.
constexpr int kThreeWaveBattle = 1;
constexpr int kRockyBattle = 2;
constexpr int kTrollBattle = 3;
constexpr int kDailyBattle = 4;
constexpr int kBattleWithoutRows = 5;
constexpr int kBattleInNoPlace = 6;
constexpr int kStillBattle = 7;
constexpr int kCrowdBattle = 8;
constexpr int kPacedBattle = 9;
constexpr int kBossTypeOnlyBattle = 10;
constexpr int kListedBattles = 10;

inline std::string BattleRow(int id, int position, const std::string& type, int bossID, int missionID, float relax,
                             int environment = 0) {
    return std::to_string(id) + "\t1\t1\t1\t3\t" + std::to_string(position) + "\t400\t0\t" + type + "\t156\t136\t" +
           std::to_string(bossID) + "\t\t" + std::to_string(missionID) + "\t" + engine::text::FormatFloat(relax) +
           "\t\t\t40\t" + std::to_string(environment) + "\t1\t1\t0\t3\t52\t156\t0";
}

// One mission row: wave, alert, zombie, number, spawn point, speed, first wait, wave limit.
inline std::string MissionRow(int id, int mission, int wave, int alert, int zombie, int number, int position,
                              float speed, float wait, int maxZombies) {
    return std::to_string(id) + "\t" + std::to_string(mission) + "\t" + std::to_string(wave) + "\t" +
           std::to_string(alert) + "\t" + std::to_string(zombie) + "\t" + std::to_string(number) + "\t" +
           std::to_string(position) + "\t" + engine::text::FormatFloat(speed) + "\t" +
           engine::text::FormatFloat(wait) + "\t" + std::to_string(maxZombies);
}

class BattleTest : public HubStartTest {
protected:
    void SetUp() override {
        engine::Random::InitState(20240611);
        HubStartTest::SetUp();
        KvTutorialManager::isSlowMotion = false;
        ReviveUI::isNeedPauseZB = false;
        engine::GameObject* holder = engine::GameObject::Create("Achievements");
        engine::DontDestroyOnLoad(holder);
        achievements = holder->AddComponent<KvAchievementManager>();
        hub->achievementManager = achievements;
        analytics = &engine::Platform::Use<engine::RecordingAnalytics>();
    }
    void TearDown() override {
        KvTutorialManager::isSlowMotion = false;
        ReviveUI::isNeedPauseZB = false;
        HubStartTest::TearDown();
    }

    void ProvideTables() override {
        HubStartTest::ProvideTables();
        ProvideTable("Config/Map/ConfigPosition", {"idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos",
                                                   "1\t1\tN\t2\t106\tpic_hospital_", "2\t2\tN\t4\t107\tpic_prison_",
                                                   "9\t9\tN\t7\t108\tpic_none_"});
        ProvideTable("Config/Map/ConfigEnvironmentPosition",
                     {"ID\tIDScene\tpX\tpY\tpZ\tiTypeEnviroment", "1\t2\t-4\t0\t-10\t0", "2\t2\t5\t0\t-13\t1"});
        ProvideTable("Config/Zombie/ConfigZombie",
                     {"zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\t"
                      "attackSpeed\thatId\tshieldId\tstrLocalScale\tgiftPercent\tendurance\tarmor\tspeedRegenArmor\t"
                      "rightAimBoss",
                      ZombieRow(kWalker, 1), ZombieRow(kHound, 13), ZombieRow(kCop, 17), ZombieRow(kMechanic, 14),
                      ZombieRow(kRockyBoss, 9),
                      ZombieRow(kTrollBoss, 19)});
        ProvideTable("Config/Map/ConfigBattle",
                     {kBattleHeader, BattleRow(kThreeWaveBattle, 1, "", 0, 101, 5.0f, 1),
                      BattleRow(kRockyBattle, 1, "B", kRockyBoss, 102, 5.0f), BattleRow(kTrollBattle, 2, "", kTrollBoss, 103, 5.0f),
                      BattleRow(kDailyBattle, 1, "", 0, 0, 1.0f), BattleRow(kBattleWithoutRows, 1, "", 0, 999, 1.0f),
                      BattleRow(kBattleInNoPlace, 9, "", 0, 101, 1.0f), BattleRow(kStillBattle, 1, "", 0, 104, 0.0f),
                      BattleRow(kCrowdBattle, 1, "", 0, 105, 0.0f), BattleRow(kPacedBattle, 1, "", 0, 106, 0.0f), BattleRow(kBossTypeOnlyBattle, 1, "B", 0, 101, 1.0f),
                      BattleRow(-1, 1, "", 0, 101, 5.0f)});
        std::vector<std::string> missions{
            kMissionHeader,
            // Three waves of kinds with bodies, so a player may enter it: walkers at once and
            // mechanics after 2 s; an alert wave of walkers that enter from the side; a mechanic
            // with two slow cops.
            MissionRow(1, 101, 1, 0, kWalker, 3, 0, 1.0f, 0.0f, 4), MissionRow(2, 101, 1, 0, kMechanic, 2, 1, 2.0f, 2.0f, 4),
            MissionRow(3, 101, 2, 1, kWalker, 4, 2, 1.0f, 0.0f, 2), MissionRow(4, 101, 3, 0, kMechanic, 1, 0, 1.0f, 0.0f, 3),
            MissionRow(5, 101, 3, 0, kCop, 2, 3, 0.5f, 0.0f, 3),
            // The servants of the bosses: Rocky's one group, the troll's two.
            MissionRow(6, 102, 1, 0, kWalker, 2, 1, 1.0f, 0.0f, 3), MissionRow(7, 103, 1, 0, kWalker, 2, 0, 1.0f, 0.0f, 4),
            MissionRow(8, 103, 2, 0, kHound, 2, 1, 1.0f, 0.0f, 4),
            // A speed of 0; a crowd of one kind; three paces at three spawn points.
            MissionRow(9, 104, 1, 0, kWalker, 2, 0, 0.0f, 0.0f, 4), MissionRow(10, 105, 1, 0, kWalker, 7, 0, 1.0f, 0.0f, 12),
            MissionRow(11, 106, 1, 0, kWalker, 2, 0, 1.0f, 0.0f, 9), MissionRow(12, 106, 1, 0, kHound, 2, 2, 0.5f, 0.0f, 9),
            MissionRow(13, 106, 1, 0, kCop, 2, 3, 2.0f, 0.0f, 9)};
        for (int daily = 1000; daily <= 1008; ++daily) {
            missions.push_back(MissionRow(daily, daily, 1, 0, kWalker, 1 + daily % 3, 0, 1.0f, 0.0f, 4));
        }
        ProvideTable("Config/Map/ConfigMission", missions);
        ProvideTable("Config/Map/ConfigIconOnMapUI", {"iconID\tfuncAction\ttype\ticonName", "1\tBattle\tE\tIconE",
                                                      "2\tBattle\tM\tIconM", "3\tBattle\tH\tIconH"});
    }

    static std::string ZombieRow(int id, int kind) {
        return std::to_string(id) + "\t" + std::to_string(kind) + "\tZombie" + std::to_string(id) +
               "\t100\t35\t100\t30\t30\t40\t40\t6\t1600\t0\t0\t1;1;1\t4\t1\t0\t0\t0";
    }

    // The battle place loaded at once, without the loading screen.
    // As the loadings do: the zombies of an earlier battle go, the game is not started yet.
    void LoadBattlePlace(SceneID scene = SceneID::Hospital) {
        if (pool()) {
            pool()->ClearPool();
        }
        hub->isGameStarted = false;
        hub->curSceneID = scene;
        engine::SceneLoader::LoadScene(static_cast<int>(scene));
        Frames(1);
        gameplay = engine::FindObjectOfType<Gameplay>();
        ASSERT_NE(gameplay, nullptr);
    }

    // The battle loader's steps for the battle, up to the first wave's relax pause.
    void PrepareBattle(int battleId, SceneID scene = SceneID::Hospital) {
        hub->curMissionSelect = battleId;
        LoadBattlePlace(scene);
        gameplay->InitBattleData();
        gameplay->InitZombieWaves();
        pool()->LoadZombiePrefabs(true);
        gameplay->StartInitBattle();
        FinishZombieSetUp();
    }
    // The frames a loading screen shows while the zombies made in advance run their set-up,
    // a step per physics step.
    void FinishZombieSetUp() {
        RunUntil(
            [&] {
                for (const auto& zombie : pool()->zombiesSpawned) {
                    if (zombie && !zombie->IsInitialized()) {
                        return false;
                    }
                }
                return true;
            },
            120);
    }
    // The first wave is set off and the player has tapped to play.
    // As the loaded battle begins: the player is ready (entering the action phase readies it).
    void BeginBattle() {
        if (hub->player && hub->player->maxHP() == 0) {
            hub->player->Init();
        }
        gameplay->ShowGuiCooldown();
        hub->isGameStarted = true;
    }

    ZombiePoolManager* pool() const { return hub->zombilePool.Get(); }

    // The walkers' templates loaded into the pool of a loaded place, as a started battle has them.
    void ReadyWalkers() {
        pool()->LoadZombiePrefabs(false);
        hub->isGameStarted = true;
        hub->explorerPrefab = engine::Templates::LoadTemplate("Prefab/Zombie/Explorer");
        if (hub->player->maxHP() == 0) {
            hub->player->Init();
        }
    }
    // A walker of the kind taken from the pool, set up, and started at the point (after
    // ReadyWalkers).
    ZombieWalk* StartWalker(ZombieModel kind, int id, const engine::Vector3& at, float speed = 1.0f) {
        engine::GameObject* object =
            pool()->SpawnZombieType(static_cast<int>(kind), id, Gameplay::ZOMBIE_HIDDEN_PLACE, true, 1.0f);
        FinishZombieSetUp();
        auto* walker = object ? object->GetComponent<ZombieWalk>() : nullptr;
        EXPECT_NE(walker, nullptr);
        if (!walker) {
            return nullptr;
        }
        walker->SetOriginalSpeed(speed);
        walker->StartAction(AppearanceType::Normal, at);
        EXPECT_TRUE(RunUntil([&] { return walker->isStartedAction; }, 10));
        return walker;
    }
    // The world centre of a zombie's hit volume on the bone.
    static engine::Vector3 Centre(ZombieBase* zombie, BonePartName bone) {
        engine::Transform* found = zombie->transform().Find(ZombieBone::GetNameByBonePartName(bone));
        return found ? found->gameObject().GetComponent<FastCollider>()->colliderNodes[0].GetWorldCenter()
                     : engine::Vector3::zero();
    }

    // The zombies in the scene: started, not yet dead.
    std::vector<ZombieBase*> Alive() const {
        std::vector<ZombieBase*> alive;
        for (const auto& zombie : pool()->zombiesSpawned) {
            if (zombie && zombie->isStartedAction && !zombie->isDeadAlready && !zombie->isDespawned) {
                alive.push_back(zombie.Get());
            }
        }
        return alive;
    }
    // Started and not yet removed, dead or alive.
    int InScene() const {
        int count = 0;
        for (const auto& zombie : pool()->zombiesSpawned) {
            count += zombie && zombie->isStartedAction && !zombie->isDespawned ? 1 : 0;
        }
        return count;
    }
    // Every zombie the battle has started so far, in order: the radar marks each.
    size_t Released() const { return Rada::instance()->marked.size(); }
    bool ResultShown() const { return GuiManager::instance()->IsShowing("uiResultControl"); }

    bool ReachState(GameState state) {
        return RunUntil([&] { return hub->gameCurState == state; }, 3000);
    }
    // The start menu left for the map, as the play button does.
    void GoToMap() {
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
        hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }, 3000));
    }

    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Frames(1);
        }
        return condition();
    }

    static constexpr const char* kBattleHeader =
        "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\tgamemoney\tpaymoney\t"
        "type\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\ttimeRelaxPerWave\tgiftInWave\t"
        "numberGiftInWave\tpowDamageReceived\tnumberEnvironment\tbiasReward\tbiasHealthZombie\tlightmap\t"
        "minbattleonmap\tHealthStone\tFuelDamage\tIDZombiePreview";
    static constexpr const char* kMissionHeader =
        "ID\tMission\tWave\tAlert\tIDZombie\tNumber\tPosition\tSpeed\ttimeWaitingSpawn\tmaxZombies";

    Gameplay* gameplay = nullptr;
    KvAchievementManager* achievements = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
};

}  // namespace holdout::testing
