/*
 * Splits a scene load into numbered steps: Update is handed a step and does the work tied to that
 * number. Steps must come in rising order, because later ones use what earlier ones made, such as
 * the battle object of a scene loaded some steps before. A battle place runs BattleLoading's
 * shared step first and then its own through UpdatePlace, so where both handle a number, as at 99,
 * the shared work goes first. The battle and fast login loads also subscribe to LoadingManager
 * events, whose handlers start the battle. Pools, animation loader and battle flags live in the
 * KvSystem hub, outside the loadings.
 */
#include "game/ui/loading/SceneLoadings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/config/framework/ConfigManager.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/FastColliderWallGroup.h"
#include "game/enemies/ZombieModel.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/animation/AnimationLoader.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/GPGSManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

namespace {

// ---- the zombie model data and body parts ------------------------------------------------

void InitZombieModelData() { ZombieModelData::instance().Init(); }
void InitZombieMaterial() { ZombieModelData::instance().InitMaterial(); }
// Homeless, Machinist, Venom and Policeman share this loader and differ by the argument alone; the
// other kinds in the step table have a loader of their own.
void InitZombieModel(ZombieModel model) { ZombieModelData::instance().InitZombieModel(model); }
void InitZombie_Spider() { ZombieModelData::instance().InitZombie_Spider(); }
void InitZombie_Rocky() { ZombieModelData::instance().InitZombie_Rocky(); }
void InitZombie_Dog() { ZombieModelData::instance().InitZombie_Dog(); }
void InitZombie_Boomer() { ZombieModelData::instance().InitZombie_Boomer(); }
void InitZombie_Desmodus() { ZombieModelData::instance().InitZombie_Desmodus(); }
void InitZombie_Troll() { ZombieModelData::instance().InitZombie_Troll(); }
void InitZombie_Toad() { ZombieModelData::instance().InitZombie_Toad(); }
void InitHomelessPart() { ZombiePartModelData::instance().InitHomeless(); }
void InitMachinistPart() { ZombiePartModelData::instance().InitMachinist(); }
void InitPolicemanPart() { ZombiePartModelData::instance().InitPoliceman(); }
void InitColliderWalls() {
    // A place may have no wall group; the step then does nothing.
    if (FastColliderWallGroup* walls = FastColliderWallGroup::FindInstance()) {
        walls->InitMe();
    }
}

// ---- the scene managers of the kinds not built yet: each does nothing until its owner exists

void InitHoles() {}
void InitTrollRoutes() {}
void InitCrawlRoutes() {}
void InitFlyRoutes() {}

// ---- helpers -----------------------------------------------------------------------------

// Without a manager (the fast login shows no step captions) nothing is written.
void Caption(LoadingManager* manager, const std::string& text) {
    if (manager) {
        manager->SetCaption(text);
    }
}

// The engine keeps no garbage collector: dropping the cached assets nothing holds is all a
// release does.
void ReleaseUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

// The hub's zombie pool, found under the hub's object when the hub has none yet.
ZombiePoolManager* HubZombiePool() {
    KvSystem* hub = KvSystem::instance();
    // The hub's field serves as the cache, so a pool found once is reused by later calls. If the
    // object or its child is missing, the field stays null and the next call searches again, so
    // callers must test the result.
    if (!hub->zombilePool) {
        const engine::GameObject* system = engine::GameObject::Find("KvSystem");
        const engine::Transform* child = system ? system->transform().Find("ZombiePoolManager") : nullptr;
        hub->zombilePool = child ? child->gameObject().GetComponent<ZombiePoolManager>() : nullptr;
    }
    return hub->zombilePool.Get();
}

// The battle of the loaded scene; none in a place built without one.
Gameplay* SceneGameplay() { return engine::FindObjectOfType<Gameplay>(); }

// The enum value is handed over as the loader's scene index, so SceneID must keep to the loader's
// numbering.
void LoadSceneByIndex(SceneID scene) { engine::SceneLoader::LoadScene(static_cast<int>(scene)); }

// The battle flow's own steps, shared by the battle loads and the fast login; the captions go
// to `captions` when given.
void PrepareBattle(LoadingManager* captions, int step) {
    LoadingManager* manager = captions;
    // The battle object belongs to the place's scene, so the search waits for step 60, well after
    // the scene load at step 50 of a battle load or step 10 of a fast login. A scene without a
    // Gameplay gives null, and the steps that need one then write their caption and do nothing
    // else.
    Gameplay* gameplay = step >= BattleLoading::kInitBattleDataStep ? SceneGameplay() : nullptr;
    switch (step) {
        case BattleLoading::kInitBattleDataStep:
            Caption(manager, "Init Battle Data");
            if (gameplay) {
                gameplay->InitBattleData();
            }
            break;
        case BattleLoading::kInitZombieWavesStep:
            Caption(manager, "Init Zombie Waves");
            if (gameplay) {
                gameplay->InitZombieWaves();
            }
            break;
        case BattleLoading::kClearZombiePrefabsStep:
            Caption(manager, "Clear unused zombie prefabs");
            // The two pool steps work on the hub's pool, so they run even where gameplay is null.
            // BattleLoading releases unheld assets at the next step, 72, which can then drop what
            // this clearing let go of.
            if (ZombiePoolManager* pool = HubZombiePool()) {
                pool->ClearZombiePrefabs();
            }
            break;
        case BattleLoading::kLoadZombiePrefabsStep:
            if (ZombiePoolManager* pool = HubZombiePool()) {
                pool->LoadZombiePrefabs(true);
            }
            break;
        case BattleLoading::kStartInitBattleStep:
            Caption(manager, "Start Init Battle");
            if (gameplay) {
                gameplay->StartInitBattle();
            }
            break;
        case BattleLoading::kShowGuiCooldownStep:
            Caption(manager, "Cooling down...");
            if (gameplay) {
                gameplay->ShowGuiCooldown();
            }
            break;
        default:
            break;
    }
}

// The models of one zombie kind, loaded only when the battle spawns that kind.
struct ZombieModelStep {
    // Numbers must differ from row to row and stay clear of the cases BattleLoading::Update
    // handles itself, such as 72, because this table is reached from its default branch alone.
    // Step 80 has no row.
    int step;
    ZombieModel kind;
    const char* caption;
    void (*load)();
};

constexpr ZombieModelStep kZombieModelSteps[] = {
    {73, ZombieModel::Homeless, "Init Zombie Homeless", [] { InitZombieModel(ZombieModel::Homeless); }},
    {74, ZombieModel::CrawlCeiling, "Init Zombie Spider", InitZombie_Spider},
    {75, ZombieModel::Rocky, "Init Zombie Rocky", InitZombie_Rocky},
    {76, ZombieModel::Dog, "Init Zombie Dog", InitZombie_Dog},
    {77, ZombieModel::Machinist, "Init Zombie Machinist", [] { InitZombieModel(ZombieModel::Machinist); }},
    {78, ZombieModel::Venom, "Init Zombie Venom", [] { InitZombieModel(ZombieModel::Venom); }},
    {79, ZombieModel::Policeman, "Init Zombie Policeman", [] { InitZombieModel(ZombieModel::Policeman); }},
    {81, ZombieModel::Boomer, "Init Zombie Boomer", InitZombie_Boomer},
    {82, ZombieModel::Desmodus, "Init Zombie Desmodus", InitZombie_Desmodus},
    {83, ZombieModel::Troll, "Init Zombie Troll", InitZombie_Troll},
    {84, ZombieModel::Toad, "Init Zombie Toad", InitZombie_Toad},
};

// Finds the row of this step and loads its models if the battle can spawn that kind. At step 76
// the Dog row matches: with a maximum spawn of 0 the previous caption stays and nothing loads;
// with 3 the caption changes and InitZombie_Dog runs. Without a Gameplay in the scene no models
// load.
void LoadZombieModels(LoadingManager* manager, int step) {
    for (const ZombieModelStep& row : kZombieModelSteps) {
        if (row.step != step) {
            continue;
        }
        const Gameplay* gameplay = SceneGameplay();
        if (gameplay && gameplay->MaxZombieSpawnInBattle(static_cast<int>(row.kind)) > 0) {
            Caption(manager, row.caption);
            row.load();
        }
    }
}

// A weak device leaves the place's heavier effect off.
void SwitchOffOnWeakDevice(const char* objectName) {
    if (DeviceInfo::instance().performanceLevel() != PerformanceLevel::Low) {
        return;
    }
    if (engine::GameObject* object = engine::GameObject::Find(objectName)) {
        object->SetActive(false);
    }
}

}  // namespace

// ---- the first loading -------------------------------------------------------------------

FirstLoading::FirstLoading(LoadingManager* owner) : Loading(owner) { SetNumberLoadingSteps(100); }

// The numbers are this loading's own: 81 to 83 load body parts here, while in a battle load 81 to
// 83 stand for zombie models.
void FirstLoading::Update(int step) {
    Loading::Update(step);
    KvSystem* hub = KvSystem::instance();
    switch (step) {
        case kInitResourcesStep:
            // The tween service already outlives scene loads, and a new tween of a property
            // replaces the running one.
            Caption(manager, "Effect  Init");
            paramX = 0.0f;
            // Takes the field from 0 to 1 over a length of 0. Both lambdas capture this, so the
            // loading has to exist for as long as the tween may call them.
            engine::Tweens::Value<float>([this] { return paramX; }, [this](float value) { paramX = value; }, 1.0f, 0.0f);
            EffectPoolManager::instance()->InitAllResource();
            Caption(manager, "Sound  Init");
            SoundManager::instance()->InitAllResource();
            break;
        case kConfigStep:
            Caption(manager, "Config  Init");
            // configMission stands for the whole set: once it is there, Init is taken as done and
            // is not repeated.
            if (!ConfigManager::instance().configMission) {
                ConfigManager::instance().Init();
            }
            break;
        case 10:
            Caption(manager, "AnimLoader LoadAllVariables");
            // The hub owns the loader, so it stays after this loading is gone and MapLoading can
            // unload from it. Steps 11 to 13 use the pointer without a test, so step 10 must have
            // run before them.
            if (!hub->animLoader) {
                hub->animLoader = std::make_unique<AnimationLoader>();
            }
            hub->animLoader->LoadAllVariables();
            break;
        case 11:
            Caption(manager, "AnimLoader LoadAllAnimation");
            hub->animLoader->LoadAllAnimation();
            break;
        case 12:
            Caption(manager, "AnimLoader LoadAllStates");
            hub->animLoader->LoadAllStates();
            break;
        case 13:
            Caption(manager, "AnimLoader LoadAllTransitions");
            hub->animLoader->LoadAllTransitions();
            break;
        case 20:
            Caption(manager, "ZombieModelData Init");
            InitZombieModelData();
            break;
        case 26:
            Caption(manager, "InitMaterial");
            InitZombieMaterial();
            break;
        case kSignInStep:
            Caption(manager, "Signing in Google");
            // Started and not awaited: its answer changes nothing here.
            if (hub->userData.isSynchonized && hub->gPGSManager && !hub->gPGSManager->isSignedIn()) {
                // Reached only if the player's data is marked as synchronised, a service manager
                // exists and it is not signed in yet.
                hub->gPGSManager->SignIn([](GPGSResult) {});
            }
            break;
        case 81:
            Caption(manager, "Init Homeless Part");
            InitHomelessPart();
            break;
        case 82:
            Caption(manager, "Init Machinist Part");
            InitMachinistPart();
            break;
        case 83:
            Caption(manager, "Init Policeman Part");
            InitPolicemanPart();
            break;
        case kLoadMapStep:
            Caption(manager, "Load Map");
            LoadSceneByIndex(SceneID::Map);
            break;
        // The state changes seven steps after the map load at 91. Achievements and quests start
        // after the switch, so their Init runs once the hub has been told of the map state.
        case kSwitchMapStep:
            Caption(manager, "SwitchState MAP");
            hub->SwitchState(GameState::GAME_STATE_MAP);
            Caption(manager, "Achievement Init");
            if (hub->achievementManager) {
                hub->achievementManager->Init();
            }
            Caption(manager, "Quest Init");
            if (hub->questManager) {
                hub->questManager->Init();
            }
            break;
        case 99:
            Caption(manager, "");
            break;
        default:
            break;
    }
}

// ---- the map loading ---------------------------------------------------------------------

MapLoading::MapLoading(LoadingManager* owner) : Loading(owner) { SetNumberLoadingSteps(100); }

void MapLoading::Update(int step) {
    Loading::Update(step);
    KvSystem* hub = KvSystem::instance();
    switch (step) {
        case kZombiePoolClearStep:
            Caption(manager, "Zombie Pool clear");
            if (ZombiePoolManager* pool = HubZombiePool()) {
                pool->ClearPool();
            }
            break;
        case 2:
            Caption(manager, "Mesh Pool clear");
            if (hub->meshPool) {
                hub->meshPool->DespawnAll();
            }
            break;
        case 3:
            Caption(manager, "Explorer Pool clear");
            if (hub->explorerPool) {
                hub->explorerPool->DespawnAll();
            }
            break;
        case kSaveStep:
            Caption(manager, "Game Save");
            hub->SaveGame();
            break;
        // Unloading reverses the order FirstLoading used: transitions at 20, states at 30,
        // animation at 40. The variables loaded at its step 10 are not unloaded here.
        case 20:
            Caption(manager, "AnimLoader UnLoadTransitions");
            if (hub->animLoader) {
                hub->animLoader->UnLoadAllTransitions();
            }
            break;
        case 30:
            Caption(manager, "AnimLoader UnLoadStates");
            if (hub->animLoader) {
                hub->animLoader->UnLoadAllStates();
            }
            break;
        case 40:
            Caption(manager, "AnimLoader UnLoadAnimation");
            if (hub->animLoader) {
                hub->animLoader->UnLoadAllAnimation();
            }
            break;
        case kLoadMapStep:
            Caption(manager, "Load Map");
            LoadSceneByIndex(SceneID::Map);
            break;
        case 99:
            Caption(manager, "SwitchState Map");
            hub->SwitchState(GameState::GAME_STATE_MAP);
            Caption(manager, "");
            break;
        default:
            break;
    }
}

// ---- the battle loadings -----------------------------------------------------------------

BattleLoading::BattleLoading(LoadingManager* owner) : Loading(owner) {
    SetNumberLoadingSteps(100);
    owner->OnLoadedBattle.Add(this, &BattleLoading::OnLoadedBattle);
}

// A loading given up before its end (the battle could not be played) leaves no handler behind.
BattleLoading::~BattleLoading() { manager->OnLoadedBattle.Remove(this, &BattleLoading::OnLoadedBattle); }

void BattleLoading::Update(int step) {
    Loading::Update(step);
    switch (step) {
        case kClearFlagsStep: {
            KvSystem* hub = KvSystem::instance();
            // With both flags down, the hub shows neither a started nor an ended battle while the
            // load runs; OnLoadedBattle raises the first one afterwards.
            hub->isGameStarted = false;
            hub->isGameEnded = false;
            break;
        }
        // Assets are released at 2, before the place is loaded, at 72, right after the prefab
        // clearing of 71, and at 99. UpdatePlace runs after this method, so the last release comes
        // before the switch to the action state.
        case 2:
        case 72:
        case 99:
            if (step == 72) {
                Caption(manager, "Unload unsued assets");
            }
            ReleaseUnusedAssets();
            break;
        case 59:
            Caption(manager, "Scene optimization");
            break;
        default:
            // Both helpers see the step, but their numbers do not overlap (60, 61, 71 and 90 to 92
            // against 73 to 79 and 81 to 84), so at most one of them acts.
            PrepareBattle(manager, step);
            LoadZombieModels(manager, step);
            break;
    }
}

// Called after BattleLoading::Update with the same step. Steps not listed here pass through, which
// leaves a place free to add work of its own around the call, as the bridge does at 51 and the
// prison at 94.
void BattleLoading::UpdatePlace(int step, SceneID scene, const char* loadCaption) {
    switch (step) {
        case kLoadPlaceStep:
            Caption(manager, loadCaption);
            LoadSceneByIndex(scene);
            break;
        case 95:
            Caption(manager, "ColliderWallGroup Init");
            InitColliderWalls();
            break;
        case 96:
            Caption(manager, "Hole Init");
            InitHoles();
            break;
        case 97:
            Caption(manager, "CrawlRoute Init");
            InitCrawlRoutes();
            break;
        case 98:
            Caption(manager, "FlyRoute Init");
            InitFlyRoutes();
            break;
        case 99:
            Caption(manager, "SwitchState ACTION PHRASE");
            KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
            Caption(manager, "");
            break;
        default:
            break;
    }
}

void BattleLoading::OnLoadedBattle() {
    engine::Log::Info("OnLoadedBattle");
    KvSystem* hub = KvSystem::instance();
    // The game is resumed and marked as started before the simulated click, so the shot falls in a
    // running battle.
    hub->ResumeGame();
    hub->isGameStarted = true;
    hub->isGameEnded = false;
    MainUIEvent::instance()->SimulateFireBtnOnClick();
}

void HospitalLoading::Update(int step) {
    BattleLoading::Update(step);
    UpdatePlace(step, SceneID::Hospital, "Load Hospital");
}

void BridgeLoading::Update(int step) {
    BattleLoading::Update(step);
    UpdatePlace(step, SceneID::Bridge, "Load Bridge");
    // Step 51, the one after the scene load, since the object belongs to the bridge and an earlier
    // search would miss it.
    if (step == kLoadPlaceStep + 1) {
        SwitchOffOnWeakDevice("EF");
    }
}

void PrisonLoading::Update(int step) {
    BattleLoading::Update(step);
    UpdatePlace(step, SceneID::Prison, "Load Prison");
    if (step == 94) {
        Caption(manager, "TrollRoute Init");
        InitTrollRoutes();
    }
}

void TrainStationLoading::Update(int step) {
    BattleLoading::Update(step);
    UpdatePlace(step, SceneID::Subway_Station, "Load Subway");
    if (step == kLoadPlaceStep + 1) {
        SwitchOffOnWeakDevice("KhoiTest");
    }
}

void CityCornerLoading::Update(int step) {
    BattleLoading::Update(step);
    UpdatePlace(step, SceneID::City_Corner, "Load City Corner");
}

// The caller owns the result and must test it for null. Construction already subscribes the
// loading to the owner's event and destruction unsubscribes it, so a result that is dropped leaves
// no handler.
std::unique_ptr<BattleLoading> MakePlaceLoading(LoadingManager* owner, SceneID place) {
    switch (place) {
        case SceneID::Hospital:
            return std::make_unique<HospitalLoading>(owner);
        case SceneID::Bridge:
            return std::make_unique<BridgeLoading>(owner);
        case SceneID::Prison:
            return std::make_unique<PrisonLoading>(owner);
        case SceneID::Subway_Station:
            return std::make_unique<TrainStationLoading>(owner);
        case SceneID::City_Corner:
            return std::make_unique<CityCornerLoading>(owner);
        default:
            return nullptr;
    }
}

// ---- the fast login ----------------------------------------------------------------------

FastLoginLoading::FastLoginLoading(LoadingManager* owner, SceneID place) : Loading(owner), target(place) {
    SetNumberLoadingSteps(100);
    owner->LoadingSceneEnd.Add(this, &FastLoginLoading::OnLoadingEnd);
}

FastLoginLoading::~FastLoginLoading() { manager->LoadingSceneEnd.Remove(this, &FastLoginLoading::OnLoadingEnd); }

// Handles steps 1, 10 and 99 itself and passes other numbers to PrepareBattle, with null so that
// no captions are written. The per-kind model table and the place steps of a battle load are not
// part of this path.
void FastLoginLoading::Update(int step) {
    Loading::Update(step);
    if (step == BattleLoading::kClearFlagsStep) {
        KvSystem* hub = KvSystem::instance();
        hub->isGameStarted = false;
        hub->isGameEnded = false;
    } else if (step == kLoadSceneStep) {
        // Loading at 10 leaves fifty steps before the battle data needs the scene at 60.
        LoadSceneByIndex(target);
    } else if (step == 99) {
        KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    } else {
        PrepareBattle(nullptr, step);
    }
}

void FastLoginLoading::OnLoadingEnd() {
    KvSystem* hub = KvSystem::instance();
    hub->isGameStarted = true;
    hub->isGameEnded = false;
    hub->ResumeGame();
}

}  // namespace holdout
