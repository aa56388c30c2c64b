/*
 * Drives the whole run as a state machine: Update compares gameNextState with gameCurState once a
 * frame and EnterState does the work of the state just entered. Awake prepares the data and hooks
 * that the states rely on, and Start asks for the first checks. Battles are entered through a
 * loading state that first checks the selected mission, and left through the loading of the map.
 * The same hub owns the player's record and the shared generator, chooses the menu language,
 * queues notices and decides whether the game may be saved.
 */
#include "game/core/hub/KvSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RunSeed.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/framework/GlobalData.h"
#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/ChosenLanguage.h"
#include "game/core/framework/HubSlot.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/KvDefine.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/SceneManager.h"
#include "game/effects/KvEnvironment.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/animation/AnimationLoader.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/cloud/AutoDetectCountry.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/progression/cloud/FastLogin.h"
#include "game/progression/cloud/ServerConfigManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/map/UnlockItemUI.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/ReviveUI.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout {

using engine::Log;
using engine::PlayerPrefs;
using engine::Time;

namespace {
// The shared generator is seeded with the low 16 bits of the local time in 100-ns ticks, or
// from the run's seed when it has one.
int LocalTimeSeed() { return engine::RunSeed::SelfSeed(static_cast<int>(engine::Clock::LocalNowTicks() & 0xFFFF)); }

// The scenes a battle position may name.
bool IsBattleSceneIndex(int index) { return index >= 2 && index <= 6; }
}  // namespace

KvSystem::KvSystem()
    : gPGSManager(std::make_unique<GPGSManager>()), random(LocalTimeSeed()) {}

KvSystem::~KvSystem() = default;

// ---- creation and first start ------------------------------------------------------------

void KvSystem::FillHubSlots() {
    // Each slot gets a function that reaches into the hub instead of a pointer to the member. The
    // cast down to KvSystem holds because this object is the one passed in with it.
    HubSlot<engine::SystemRandom>::Fill(*this, [](engine::Behaviour& hub) -> engine::SystemRandom& {
        return static_cast<KvSystem&>(hub).random;
    });
    HubSlot<UserData>::Fill(*this, [](engine::Behaviour& hub) -> UserData& { return static_cast<KvSystem&>(hub).userData; });
    ChosenLanguage::Fill(*this, [](const engine::Behaviour& hub) -> std::optional<Country_Use_Lang> {
        const auto& system = static_cast<const KvSystem&>(hub);
        // No language is answered while isClickPlay is false. RefreshSuperMenuLang and
        // SuperMenuPlay raise the flag when the choice should count.
        if (!system.isClickPlay) {
            return std::nullopt;
        }
        return static_cast<Country_Use_Lang>(system.langUseByCountry());
    });
}

void KvSystem::Awake() {
    // Before anything of the wake-up draws or reads texts through them.
    FillHubSlots();
    engine::Platform::device().SetKeepScreenOn(true);
    PlayIntro();
    CheckSystemInfo();
    // Both fields start equal, so Update sees no change and the splash state is never entered
    // through EnterState at start-up.
    gameCurState = GameState::GAME_STATE_SPLASH;
    gameNextState = GameState::GAME_STATE_SPLASH;
    InitDataPlayerDefault();
    // When loading is switched off there is nothing that can fail, so the data counts as loaded
    // and keeps the defaults set just before.
    isDataLoadOK = isLoadData ? LoadGameLocal() : true;
    UnlockItemUI::listIDGun->clear();
    animLoader = std::make_unique<AnimationLoader>();
    // Splash and Map are not battles, so either of them as the chosen scene means an ordinary
    // start.
    const SceneID fastScene = FastLogin::instance()->sceneID;
    if (fastScene != SceneID::Splash && fastScene != SceneID::Map) {
        SwitchState(GameState::GAME_STATE_FASTLOGIN);
    }
    LoadingManager* loading = LoadingManager::instance();
    if (trackingManager) {
        loading->LoadingSceneStart.Add(trackingManager.Get(), &TrackingManager::StartSceneLoading);
    }
    // LoadingManager calls back into this hub when a scene has loaded; EndSceneLoading relies on
    // that to settle what a battle left behind.
    loading->LoadingSceneEnd.Add(this, &KvSystem::EndSceneLoading);
    realTimeStartPlayingGame = Time::realtimeSinceStartup();
    playingSession += 1;
}

void KvSystem::PlayIntro() {
    // The desktop has no movie player: the first launch shows a title card through the transition.
    if (PlayerPrefs::HasKey("SessionId") && PlayerPrefs::GetInt("SessionId") >= 0) {
        // A stored session number of 0 or more marks an earlier launch. A missing key or a
        // negative number still shows the card.
        return;
    }
    if (TransitionManager* transition = TransitionManager::Instance()) {
        transition->SplashScreenContents = {"logo"};
    }
}

void KvSystem::Start() {
    KvSystem::instance()->SwitchState(GameState::GAME_STATE_CHECK_REQUIREMENT);
    // The first point where the configuration tables are loaded, unless a loading screen was first.
    ConfigManager& config = ConfigManager::instance();
    config.Filled(config.configQuestMission);
    AutoDetectCountry::instance()->StartGetCountryCode();
    ServerConfigManager::instance();
    StartRoutine(DownloadText({}), "DownloadText");
    // Until the tutorial has reached its end step, every start puts the stored mission back to 1.
    if (!IsTutorialFinished()) {
        PlayerPrefs::SetInt("CurMis", 1);
    }
}

// Fits the model detail and the length of the fixed step to the device. A step of 0.02 s means 50
// fixed steps per second of game time, and 0.03 s about 33, so weaker devices have fewer of them
// to run.
void KvSystem::CheckSystemInfo() {
    switch (DeviceInfo::instance().performanceLevel()) {
        case PerformanceLevel::High:
            supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
            Time::SetFixedDeltaTime(0.02f);
            break;
        case PerformanceLevel::Medium:
            supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
            Time::SetFixedDeltaTime(0.03f);
            break;
        case PerformanceLevel::Low:
            supportedLODs = {ModelLOD::Lo};
            Time::SetFixedDeltaTime(0.03f);
            break;
    }
}

// ---- the per-frame pass ------------------------------------------------------------------

void KvSystem::Update() {
    // The back key goes first. When it ends the pass, a pending state change is not lost:
    // gameNextState still differs on the next frame.
    if (!BackKeyPass()) {
        return;
    }
    if (gameNextState != gameCurState) {
        // The old state is recorded before EnterState runs, because several entries choose their
        // work by where the game came from. The comparison is made once per pass, so a
        // gameNextState set during an entry waits for the next Update.
        gameOldState = gameCurState;
        gameCurState = gameNextState;
        EnterState(gameCurState);
    }
    // This also runs in the same pass that entered the state, directly after EnterCheckSavegame.
    if (gameCurState == GameState::GAME_STATE_CHECK_SAVEGAME) {
        StepCheckSavegame();
    }
}

// False when the back key ends this frame's pass.
bool KvSystem::BackKeyPass() {
    if (!engine::Input::GetKeyDown(engine::Input::backKey)) {
        return true;
    }
    if (KvTutorialManager::isTutorialPlay) {
        ShowNotify("In tutorial mode, can't exit.");
        return false;
    }
    // References to destroyed objects are dropped first; otherwise a closed screen's leftover
    // entry would keep the back key blocked for good.
    std::erase_if(listBtnBack, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    if (!listBtnBack.empty()) {
        return false;
    }
    // Only this state offers to quit. The pass then goes on, so the save check keeps stepping
    // behind the question box.
    if (gameCurState == GameState::GAME_STATE_CHECK_SAVEGAME) {
        KvMessageBox* box = KvMessageBox::instance();
        // The log takes the English column of the row, whatever language the box itself is shown
        // in. A missing table or row only leaves the log without the entry.
        if (const ConfigResourceString* texts = ConfigManager::instance().configResourceString.get()) {
            if (const ResourceStringConfig* row = texts->GetConfigByID(3004)) {
                NoticeLog::Add(row->English);
            }
        }
        box->Show(KvMessageType::Question, KvUtil::GetString(3003), KvUtil::GetString(3004),
                  [this] { DoPreApplicationQuit(); }, [box] { box->Hide(); });
    }
    return true;
}

// Does the entry work of a state. There is no matching exit step, so whatever a state changed,
// such as the time scale, must be undone by the states that can follow it.
void KvSystem::EnterState(GameState state) {
    switch (state) {
        case GameState::GAME_STATE_SPLASH:
            break;
        case GameState::GAME_STATE_CHECK_REQUIREMENT:
            SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
            break;
        case GameState::GAME_STATE_CHECK_SAVEGAME:
            EnterCheckSavegame();
            break;
        case GameState::GAME_STATE_LOADING_MAP:
            // The pause menu stopped time, and leaving it for the map does not pass through the
            // battle state that would restart it. Without this the map would begin with a time
            // scale of 0.
            if (gameOldState == GameState::GAME_STATE_IGM) {
                Time::SetTimeScale(1.0f);
                isGamePaused = false;
            } else if (gameOldState == GameState::GAME_STATE_SPLASH && sceneManager) {
                sceneManager->HideSplash();
            }
            endBattle = true;
            // Every way out of a battle passes here: its zombies' pause for the revive offer
            // must not hold the next battle's.
            ReviveUI::isNeedPauseZB = false;
            LoadSceneWithLoading(SceneID::Map);
            break;
        case GameState::GAME_STATE_MAP:
            subMapState = SubMapState::MAP_STATE_NONE;
            KvEnvironment::instance()->DespawnAll();
            break;
        case GameState::GAME_STATE_LOADING_SENCE:
            EnterLoadingScene();
            break;
        case GameState::GAME_STATE_FASTLOGIN:
            EnterFastLogin();
            break;
        case GameState::GAME_STATE_ACTION_PHRASE:
            EnterActionPhrase();
            break;
        case GameState::GAME_STATE_IGM:
            // Time stops only when the menu is opened from a running battle; EnterActionPhrase and
            // the map loading entry are the two places that start it again.
            if (gameOldState == GameState::GAME_STATE_ACTION_PHRASE) {
                Time::SetTimeScale(0.0f);
                isGamePaused = true;
            }
            break;
        case GameState::GAME_STATE_NONE:
        default:
            // An unknown state value is treated like GAME_STATE_NONE: the player, if there is one,
            // is unloaded.
            if (player) {
                player->UnLoad();
            }
            break;
    }
}

// Brings up the first menu: clears away the map and splash, shows the saved language, then takes
// over the stored flags about cloud data.
void KvSystem::EnterCheckSavegame() {
    checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE;
    GuiManager* gui = GuiManager::instance();
    if (gui->bigMap) {
        gui->bigMap->Hide();
    }
    if (gui->lockAllControl) {
        gui->lockAllControl->SetActive(false);
    }
    if (sceneManager) {
        sceneManager->HideSplash();
    }
    // With no button this changes no choice; it only redraws the menu texts in the language of the
    // record.
    LangClick(nullptr);
    // A negative language counts as 0. One beyond the buttons is caught by the size check, and the
    // marker then stays where it is.
    const size_t lang = static_cast<size_t>(std::max(0, userData.langUse));
    if (goOver && lang < arrLangOB.size() && arrLangOB[lang]) {
        goOver->transform().SetPosition(arrLangOB[lang]->transform().position());
    }
    // Without the key, the value already in the record stands.
    if (PlayerPrefs::HasKey("isSynchonized")) {
        userData.isSynchonized = PlayerPrefs::GetInt("isSynchonized") == 1;
    }
    // A battle time other than 0 outweighs the stored answer: with playBatleTime 3 and
    // isAskedLoadData 0 the flag still becomes true. With neither key it keeps its present value.
    if (PlayerPrefs::HasKey("playBatleTime") && PlayerPrefs::GetInt("playBatleTime") != 0) {
        isAskedLoadData = true;
    } else if (PlayerPrefs::HasKey("isAskedLoadData")) {
        isAskedLoadData = PlayerPrefs::GetInt("isAskedLoadData") == 1;
    }
    // The button also shows when there is no sign-in manager at all, not only when the player is
    // signed out.
    if (btnPlus) {
        btnPlus->SetActive(!(gPGSManager && gPGSManager->isSignedIn()));
    }
    ShowCloudButtons();
    StartRoutine(AutoShowPopup(0.0f), "AutoShowPopup");
}

// Starts the selected mission's battle only when it has a valid scene and all its zombie kinds
// have real templates.
void KvSystem::EnterLoadingScene() {
    const MisssionInfo mission = GetCurMissionSelect();
    std::string reason;
    const std::optional<SceneID> scene = BattleSceneOfMission(mission, reason);
    // The kinds are looked up only once a scene is found, so an empty text below means "nothing
    // against it" only together with a valid scene.
    const std::string standIns = scene ? StandInsOfMission(mission) : std::string();
    if (scene && standIns.empty()) {
        LoadSceneWithLoading(*scene);
        return;
    }
    // Nothing is loaded: the player is told and stays on the map rather than in a loading
    // that never ends, or in a battle whose bodiless zombies nothing can shoot.
    const std::string refused = "Mission " + std::to_string(mission.battleInfoID) + " cannot be played: ";
    if (scene) {
        Log::Warning(refused + standIns + "; back to the map");
    } else {
        Log::Error(refused + reason + "; back to the map");
    }
    ShowNotify("This mission cannot be played.");
    // When the map is still the loaded scene, a change of state is enough; from anywhere else the
    // map has to be loaded first.
    SwitchState(curSceneID == SceneID::Map ? GameState::GAME_STATE_MAP : GameState::GAME_STATE_LOADING_MAP);
}

// Applies the same two checks as EnterLoadingScene, in the same order, without loading anything.
// An empty answer means that the mission can be played, so the two must be changed together.
std::string KvSystem::WhyMissionCannotBePlayed(const MisssionInfo& mission) {
    std::string reason;
    if (!BattleSceneOfMission(mission, reason)) {
        return reason;
    }
    return StandInsOfMission(mission);
}

std::string KvSystem::StandInsOfMission(const MisssionInfo& mission) {
    // A mission without a battle, or one whose record is missing, gives an empty text here. The
    // missing record is reported by BattleSceneOfMission, which callers ask first.
    const BattleConfig* battle = mission.battleInfoID != 0 ? GetConfigByID(mission.battleInfoID) : nullptr;
    if (!battle) {
        return {};
    }
    std::string kinds;
    for (const ZombieModel kind : Gameplay::KindsOfBattle(*battle)) {
        if (ZombieKinds::Of(kind).isStandIn) {
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(static_cast<int>(kind));
        }
    }
    return kinds.empty() ? kinds : "zombie kinds " + kinds + " have only their stand-in templates";
}

// Follows the mission to its battle record, then to its position and that position's scene. The
// reason is written only when the answer is empty, so callers must not read it after a success.
std::optional<SceneID> KvSystem::BattleSceneOfMission(const MisssionInfo& mission, std::string& reason) {
    // A mission without a battle behind it plays in the first battle place.
    if (mission.battleInfoID == 0) {
        return SceneID::Hospital;
    }
    if (!GetConfigByID(mission.battleInfoID)) {
        reason = "battle " + std::to_string(mission.battleInfoID) + " has no record";
        return std::nullopt;
    }
    const ConfigPosition* positions = ConfigManager::instance().configPosition.get();
    const PositionConfig* position = positions ? positions->GetConfigByID(mission.idPosition) : nullptr;
    if (!position) {
        reason = "position " + std::to_string(mission.idPosition) + " has no record";
        return std::nullopt;
    }
    // The index comes from a table, so it is checked before it is cast to a scene: 2 (Hospital) to
    // 6 (City_Corner) pass, while 1 (Map) and 7 (End) are refused.
    if (!IsBattleSceneIndex(position->idScene)) {
        reason = "scene " + std::to_string(position->idScene) + " is not a battle place";
        return std::nullopt;
    }
    return static_cast<SceneID>(position->idScene);
}

void KvSystem::EnterFastLogin() {
    if (sceneManager) {
        sceneManager->HideSplash();
    }
    // A fast login skips the map where a mission would be picked, so mission 1 is set before the
    // battle scene loads.
    curMissionSelect = 1;
    const SceneID scene = FastLogin::instance()->sceneID;
    const bool allowed = scene == SceneID::Hospital || scene == SceneID::Bridge || scene == SceneID::Subway_Station ||
                         scene == SceneID::City_Corner;
    // A scene outside the four listed, such as Prison, is replaced by Hospital.
    LoadSceneWithLoading(allowed ? scene : SceneID::Hospital);
}

void KvSystem::EnterActionPhrase() {
    endBattle = false;
    // Coming from a loading state means a new battle, so the player is set up afresh. Coming back
    // from the pause menu must not do that, or the battle in progress would lose its state.
    if (gameOldState == GameState::GAME_STATE_LOADING_SENCE || gameOldState == GameState::GAME_STATE_FASTLOGIN) {
        isGameStarted = false;
        if (player) {
            player->Init();
        }
        SaveGame();
        // The battle loading screen resumes time once the battle is ready.
        Time::SetTimeScale(0.0f);
    } else if (gameOldState == GameState::GAME_STATE_IGM) {
        // Undoes both things that entering GAME_STATE_IGM from the battle did.
        Time::SetTimeScale(1.0f);
        isGamePaused = false;
    }
}

void KvSystem::LoadSceneWithLoading(SceneID scene) { LoadingManager::instance()->LoadToScene(scene); }

// ---- operations --------------------------------------------------------------------------

void KvSystem::PauseGame() {
    if (gameCurState != GameState::GAME_STATE_NONE) {
        Time::SetTimeScale(0.0f);
    }
}

void KvSystem::ResumeGame() {
    if (gameCurState != GameState::GAME_STATE_NONE) {
        Time::SetTimeScale(1.0f);
    }
}

void KvSystem::SetIsWin(bool value) {
    isWin = value;
    // Only a win marks the last hit; setting the value back to false does not take the mark away.
    if (value) {
        MainUIEvent::instance()->SetLastHit();
    }
}

void KvSystem::SetZombieQuality(ZombieQuality value) {
    // Stored before the event is raised, so that listeners asking the hub already see the new
    // quality. The map is then loaded again.
    _zombieQuality = value;
    OnZombieQualityChanged.Raise();
    SwitchState(GameState::GAME_STATE_LOADING_MAP);
}

// Builds what a battle needs: the player, the explorer template, the zombie pool, the input link
// and the battle screens. Each part may be missing, and the steps that depend on it are then
// skipped.
void KvSystem::Init() {
    // Outlives the call, so the missing template is reported once and not at every battle.
    static GameStatic<bool> reportedMissingExplorer{"KvSystem.reportedMissingExplorer", false};
    if (engine::GameObject* made = engine::Templates::Instantiate("Prefab/Player/Player")) {
        player = made->GetComponent<PlayerController>();
    }
    const bool haveExplorer = engine::Templates::Has("Prefab/Zombie/Explorer");
    if (haveExplorer) {
        explorerPrefab = engine::Templates::LoadTemplate("Prefab/Zombie/Explorer");
    }
    if (player) {
        // The player takes over the place and turn of the scene's marker object, which is why the
        // scene must be loaded before this runs.
        const engine::Transform& standing = TargetPositionZombie::instance()->transform();
        player->transform().SetPosition(standing.position());
        player->transform().SetLocalRotation(standing.localRotation());
    }
    // A pool that is already set is kept. Otherwise it is sought as a child of the object named
    // "KvSystem", and stays null if either object is absent, so renaming them in the scene breaks
    // the link.
    if (!zombilePool) {
        const engine::GameObject* system = engine::GameObject::Find("KvSystem");
        const engine::Transform* child = system ? system->transform().Find("ZombiePoolManager") : nullptr;
        zombilePool = child ? child->gameObject().GetComponent<ZombiePoolManager>() : nullptr;
    }
    if (!inputManager) {
        inputManager = engine::FindObjectOfType<InputManager>();
    }
    if (inputManager && player) {
        // The input manager may outlast a battle, so it is pointed at the newly made player each
        // time.
        inputManager->player = &player->gameObject();
    }
    if (!haveExplorer && !reportedMissingExplorer) {
        reportedMissingExplorer = true;
        Log::Info("The battle has no explorer template yet; the battle starts without it");
    }
    GuiManager* gui = GuiManager::instance();
    for (const char* screen : {"mainUIController", "playerBehitController", "shotPopupController", "comboController",
                               "giftController", "radaController"}) {
        gui->Show(screen);
    }
    if (player && Log::DebugWanted()) {
        const engine::Vector3 turn = player->transform().localEulerAngles();
        Log::Debug("player.transform.localRotation====(" + engine::text::FormatFixed(turn.x, 1) + ", " +
                  engine::text::FormatFixed(turn.y, 1) + ", " + engine::text::FormatFixed(turn.z, 1) + ")");
    }
}

int KvSystem::TutorialEndStep() const {
    ConfigManager& registry = ConfigManager::instance();
    return registry.Filled(registry.configTutorial)->GetEndTuto();
}

engine::RoutineHandle KvSystem::StartRoutine_Temp(engine::Routine routine) { return StartRoutine(std::move(routine)); }

void KvSystem::RestartGame(float waitingTime) { StartRoutine("DestroyedGame", DestroyedGame(waitingTime)); }

engine::Routine KvSystem::DestroyedGame(float waitingTime) {
    co_await engine::WaitSeconds(waitingTime);
    // Destroy is deferred to the frame's end, so this routine finishes its steps first.
    for (engine::Transform* root : engine::World::Get().AllRoots()) {
        // Roots that are switched off are passed over and survive the restart.
        if (root->gameObject().activeInHierarchy()) {
            Destroy(&root->gameObject());
        }
    }
    GlobalData::Clear();
    // The scene's value is also its build index, so this loads scene 0 and the game begins again
    // from the splash.
    engine::SceneLoader::LoadScene(static_cast<int>(SceneID::Splash));
}

void KvSystem::EndSceneLoading() {
    // A battle left without its result screen heats its weapons here; the result screen
    // empties the counts when it has used them.
    if (curSceneID == SceneID::Map) {
        // The counts are cleared right after use, so the same shots cannot heat the weapons a
        // second time on the next return to the map.
        IncreaseOverheat(ControlResult::dicBulShtCo.get());
        ControlResult::dicBulShtCo->clear();
    }
    if (trackingManager) {
        trackingManager->EndSceneLoading();
    }
}

namespace {
// The names of the Country_Use_Lang values, which are also country codes.
constexpr std::array<const char*, 15> kLanguageCodes = {"None", "US", "DE", "FR",  "IT",  "ES",      "RU",  "KR",
                                                        "JP",   "TH", "VN", "CNS", "CNT", "BRA_POR", "TUR"};
}  // namespace

// Handles a click on a language button, or with null just redraws the menu. Both ways end in the
// refresh below, except for the first button, which only closes the chooser.
void KvSystem::LangClick(engine::GameObject* button) {
    if (button) {
        // Starting at the size stands for "not found": a button outside the list fails the range
        // check below and leaves the language unchanged.
        size_t index = arrLangOB.size();
        for (size_t i = 0; i < arrLangOB.size(); ++i) {
            if (arrLangOB[i].Get() == button) {
                index = i;
                break;
            }
        }
        if (index == 0) {
            if (goLangChoose) {
                goLangChoose->SetActive(false);
            }
            return;
        }
        // The button's position in the list is the language value and also the index of its code,
        // so button 2 stores langUse 2 and "DE". The order of arrLangOB must therefore match
        // kLanguageCodes.
        if (index < arrLangOB.size() && index < kLanguageCodes.size()) {
            userData.langUse = static_cast<int>(index);
            userData.countryCode = kLanguageCodes[index];
            const engine::Vector3 at = button->transform().position();
            MoveOverSelect(at.x, at.y, at.z);
        }
    }
    // The record may hold a value outside the table, so it is clamped before indexing: -1 becomes
    // 0 ("None") and 40 becomes 14 ("TUR").
    const size_t lang = static_cast<size_t>(std::clamp(userData.langUse, 0, static_cast<int>(kLanguageCodes.size()) - 1));
    RefreshSuperMenuLang(KvUtil::GetNameCountryByCode(kLanguageCodes[lang]));
}

void KvSystem::RefreshSuperMenuLang(const std::string& nameCountry) {
    // Raised only around the label refresh, because the ChosenLanguage slot answers the record's
    // language just while it is set. Without it the labels would find no chosen language.
    isClickPlay = true;
    if (goSuperMenu) {
        for (LocalizedLabel* label : goSuperMenu->GetComponentsInChildren<LocalizedLabel>(true)) {
            label->Refresh();
        }
    }
    if (lbAcceptBtn) {
        if (auto* accept = lbAcceptBtn->GetComponent<LocalizedLabel>()) {
            accept->Refresh();
        }
    }
    isClickPlay = false;
    if (lbLang) {
        if (auto* label = lbLang->GetComponent<engine::UILabel>()) {
            label->SetText(nameCountry);
        }
    }
}

void KvSystem::SuperMenuPlay() {
    if (goSuperMenu) {
        DestroyImmediate(goSuperMenu.Get());
    }
    if (goLangChoose) {
        DestroyImmediate(goLangChoose.Get());
    }
    SwitchState(GameState::GAME_STATE_LOADING_MAP);
    // Here the flag stays raised, so from now on the slot answers the chosen language for the rest
    // of the game's texts.
    isClickPlay = true;
}

void KvSystem::ChooseLangClick() {
    if (!goLangChoose) {
        return;
    }
    goLangChoose->SetActive(true);
    // A marker move still running would carry it off again.
    tweenerMoveOver.Kill();
    const size_t lang = static_cast<size_t>(std::max(0, userData.langUse));
    if (goOver && lang < arrLangOB.size() && arrLangOB[lang]) {
        goOver->transform().SetPosition(arrLangOB[lang]->transform().position());
    }
}

namespace {
// Notices raised while one is up, shown in turn as each is dismissed.
std::vector<std::pair<std::string, std::string>>& WaitingMessages() {
    static std::vector<std::pair<std::string, std::string>> waiting;
    // The initialiser of a static runs once, so the hook is added on the first use only, however
    // often the list is asked for.
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "KvSystem.messages", [] { waiting.clear(); });
        return true;
    }();
    (void)hooked;
    return waiting;
}

// The caption of the notice this hub put up last, to tell it from another dialog's.
std::string& ShownCaption() {
    static std::string shown;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "KvSystem.shownCaption", [] { shown.clear(); });
        return true;
    }();
    (void)hooked;
    return shown;
}

// Puts up a notice whose OK button shows the next waiting one through this same function, until
// none is left and the box hides.
void ShowMessageNow(const std::string& title, const std::string& text) {
    NoticeLog::Add(text);
    KvMessageBox* box = KvMessageBox::instance();
    // Kept in its final, looked-up form, since ShowMessage compares it with the caption that the
    // box holds.
    ShownCaption() = KvUtil::GetString(text);
    box->Show(KvMessageType::OKBtnOnly, KvUtil::GetString(title), ShownCaption(), [box] {
        std::vector<std::pair<std::string, std::string>>& waiting = WaitingMessages();
        if (waiting.empty()) {
            box->Hide();
            return;
        }
        // Copies both texts before the entry is erased; references into the list would be left
        // dangling by the next line.
        const auto [nextTitle, nextText] = waiting.front();
        waiting.erase(waiting.begin());
        ShowMessageNow(nextTitle, nextText);
    });
}
}  // namespace

// Queues a message only behind a notice of this hub. If A is up when B and C arrive, they wait in
// that order and each OK brings the next. A box showing some other dialog is taken over at once.
void KvSystem::ShowMessage(const std::string& title, const std::string& text) {
    // FindInstance is used because merely asking whether a notice is up should not create the box.
    const KvMessageBox* box = KvMessageBox::FindInstance();
    if (box && box->isShowing && box->type == KvMessageType::OKBtnOnly && box->caption == ShownCaption()) {
        WaitingMessages().emplace_back(title, text);
        return;
    }
    ShowMessageNow(title, text);
}

void KvSystem::ShowNotice() { GuiManager::instance()->ShowNotice(); }

void KvSystem::AnnounceUnlockedWeapon(int itemID) { UnlockItemUI::listIDGun->push_back(itemID); }

bool KvSystem::IsTutorialFinished() const { return userData.tutorialStep >= TutorialEndStep(); }

bool KvSystem::CanSave(bool logWarning) const {
    // An unfinished tutorial blocks saving only together with isShowFirstPlay; with that flag down
    // the state check below still decides.
    if (!IsTutorialFinished() && isShowFirstPlay) {
        if (logWarning) {
            Log::Warning("Should not save this time : undone tutorial.");
        }
        return false;
    }
    if (gameCurState == GameState::GAME_STATE_NONE || gameCurState == GameState::GAME_STATE_SPLASH) {
        if (logWarning) {
            Log::Warning("Should not save this time : " + GameStateName(gameCurState));
        }
        return false;
    }
    return true;
}

void KvSystem::DoPreApplicationQuit() {
    // The answer only decides about saving: the game quits either way, and the refusal is logged.
    const bool allowed = CanSave(true);
    // Minutes of this run, from its real seconds since start-up.
    playingTimeInMin += static_cast<int64_t>(std::lround(Time::realtimeSinceStartup() / 60.0f));
    if (allowed) {
        SaveGameLocal();
    }
    StopAllRoutines();
    engine::Application::Quit();
}

engine::Routine KvSystem::DownloadText(std::string serverLink) { co_await engine::NextFrame(); }

engine::Routine KvSystem::AutoShowPopup(float time) { co_await engine::NextFrame(); }

}  // namespace holdout
