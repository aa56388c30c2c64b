#pragma once
// The hub of the game: the game-state machine and its per-frame pass, the references to the
// player, the pools and the service managers, the player's record and the shared tuning values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "game/core/data/UserData.h"
#include "game/core/framework/SingletonMono.h"
#include "game/core/hub/GameTypes.h"

namespace engine {
class Pool;
}

namespace holdout {

class PlayerController;
class ZombieBase;
class InputManager;
class ZombiePoolManager;
class SceneManager;
class KvClient;
class GPGSManager;
class TrackingManager;
class AnimationLoader;

class KvSystem : public SingletonMono<KvSystem> {
public:
    KvSystem();
    ~KvSystem() override;

    // Records the state the next per-frame pass enters; the last request of a frame wins.
    void SwitchState(GameState nextState) { gameNextState = nextState; }
    // Battle-scene set-up, called by the battle flow when its object is created.
    void Init();
    void PauseGame();
    void ResumeGame();
    bool IsWin() const { return isWin; }
    void SetIsWin(bool value);
    ZombieQuality zombieQuality() const { return _zombieQuality; }
    // Stores the quality and reloads the map with it, also when the value is unchanged.
    void SetZombieQuality(ZombieQuality value);
    static void CheckSystemInfo();
    // Runs another object's routine on the hub, so that it outlives its caller.
    engine::RoutineHandle StartRoutine_Temp(engine::Routine routine);
    void RestartGame(float waitingTime);
    void EndSceneLoading();
    void DoPreApplicationQuit();
    // With no object, refreshes the start menu for the player's language.
    void LangClick(engine::GameObject* button);
    void ShowNotify(const std::string& text);
    bool IsTutorialFinished() const;

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Game state.
    GameState gameCurState = GameState::GAME_STATE_SPLASH;
    GameState gameNextState = GameState::GAME_STATE_SPLASH;
    GameState gameOldState = GameState::GAME_STATE_NONE;
    SubMapState subMapState = SubMapState::MAP_STATE_NONE;
    bool isGamePaused = false;
    bool isGameStarted = false;
    bool isGameEnded = false;
    bool isGameAskRevive = false;
    bool endBattle = false;
    SceneID curSceneID = SceneID::Splash;
    SubCheckLoadDataState checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE;
    bool isClickPlay = false;
    bool isAskedLoadData = false;
    bool isConfirmedLoadData = true;
    bool isDataLoadOK = true;
    bool isLoadData = false;
    bool isShowFirstPlay = true;
    bool isUseCheat = false;

    // References to objects and managers.
    engine::Ref<PlayerController> player;
    engine::Ref<ZombieBase> boss;
    engine::Ref<InputManager> inputManager;
    engine::Pool* explorerPool = nullptr;
    engine::Pool* meshPool = nullptr;
    engine::Ref<ZombiePoolManager> zombilePool;
    engine::Ref<engine::GameObject> explorerPrefab;
    engine::Ref<SceneManager> sceneManager;
    engine::Ref<KvClient> client;
    std::unique_ptr<GPGSManager> gPGSManager;
    engine::Ref<TrackingManager> trackingManager;
    UserData userData;
    std::unique_ptr<AnimationLoader> animLoader;

    // Start-menu widgets.
    engine::Ref<engine::GameObject> goSuperMenu;
    engine::Ref<engine::GameObject> goLangChoose;
    engine::Ref<engine::GameObject> btnLoad;
    engine::Ref<engine::GameObject> btnPlus;
    engine::Ref<engine::GameObject> btnSave;
    engine::Ref<engine::GameObject> btnSyned;
    engine::Ref<engine::GameObject> lbLang;
    std::vector<engine::Ref<engine::GameObject>> arrLangOB;
    engine::Ref<engine::GameObject> goOver;
    engine::Ref<engine::GameObject> lbAcceptBtn;
    // Notice and popup widgets.
    engine::Ref<engine::GameObject> goPopup;
    engine::Ref<engine::GameObject> lbNotify;
    std::string notifyText;

    // Tuning values.
    int receiveGoldLiked = 10;
    int numPeopleInvitedMax = 5;
    int receiveGoldInvited = 10;
    int receivCashInvited = 5000;
    float minSensitivity = 0.1f;
    float maxSensitivity = 3.0f;
    uint16_t headShotPlusGold = 2;
    int biasMultiKill = 2;
    int biasMegaKill = 5;
    float percentLoseReward = 30.0f;
    bool cameraAnim = true;
    std::string linkRateInStore = "https://play.example.com/store/apps/details?id=holdout";
    std::array<bool, 7> curBoostItemUsed{};
    engine::SystemRandom random;
    std::vector<int> listCurPosMission;
    // Open dialogs that consume the back key.
    std::vector<engine::Ref<engine::GameObject>> listBtnBack;
    std::string countryAutoDetect;
    std::string imageURL;
    std::string destURL;

    // Counters kept on the hub.
    bool isMaxRank = false;
    int curMissionSelect = 0;
    int64_t playingTimeInMin = 0;
    float realTimeStartPlayingGame = 0.0f;
    int playingTimeInDay = 0;
    int playingSession = 0;
    int enterGiftCodeFailed = 0;
    float realTimeLockGiftCode = 0.0f;
    bool isOpenIntroNewZombie = false;
    int consWin = 0;
    int consWinFullHP = 0;
    int countLose = 0;
    int countLoseToSale = 0;
    int countLoseToAd = 0;
    int idGunRecommand = 0;
    std::array<float, 3> lastRealTimeFreeSpin{};
    bool isLoadedCountry = false;
    bool isAutoCountry = false;
    bool isShowRate = false;
    int serverVersion = 0;
    int buildVersion = 0;
    bool isHasPopup = false;

    // Chosen by the quality probe; the zombie model loader falls back to the default.
    static inline std::vector<ModelLOD> supportedLODs;
    static inline const std::vector<ModelLOD> defaultLODs{ModelLOD::Hi};

    engine::Event<> OnZombieQualityChanged;

private:
    bool BackKeyPass();
    // The battle scene that a mission's position names; 0 when it names none.
    int BattleSceneOfMission(int missionId) const;
    // The tutorial is done when the player's step reaches this.
    int TutorialEndStep() const;
    void EnterState(GameState state);
    void EnterCheckSavegame();
    void EnterLoadingScene();
    void EnterFastLogin();
    void EnterActionPhrase();
    void LoadSceneWithLoading(SceneID scene);
    void PlayIntro();
    bool CanSave(bool logWarning) const;
    void SaveGame();
    void SaveGameLocal();
    bool LoadGameLocal();
    void InitDataPlayerDefault();
    engine::Routine DestroyedGame(float waitingTime);
    engine::Routine DownloadText(std::string serverLink);
    engine::Routine AutoShowPopup(float time);

    bool isWin = false;
    ZombieQuality _zombieQuality = ZombieQuality::High;
};

}  // namespace holdout
