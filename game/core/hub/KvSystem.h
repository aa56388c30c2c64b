#pragma once
// The hub of the game: the game-state machine and its per-frame pass, the references to the
// player, the pools and the service managers, the player's record and the shared tuning values.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/PriceType.h"
#include "game/core/data/BoostItems.h"
#include "game/core/data/SaveEncoding.h"
#include "game/core/data/UserData.h"
#include "game/core/framework/GameStatic.h"
#include "game/core/framework/SingletonMono.h"
#include "game/core/hub/GameTypes.h"
#include "game/enemies/ZombieModel.h"

namespace engine {
class Pool;
class TweenAlpha;
class UITexture;
}  // namespace engine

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
class QuestManager;
class KvAchievementManager;
class GuiFreeGoldFB;
struct BattleConfig;
struct ConfigPlayerArmorRecord;
struct UpgradeWeaponRecord;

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
    // The start menu's play button: leaves the menu for the map.
    void SuperMenuPlay();
    // The start menu's language button: opens the chooser with its marker on the language.
    void ChooseLangClick();
    void RefreshSuperMenuLang(const std::string& nameCountry);
    // Moves the language marker there over 0.1 s, finishing a move still running first.
    void MoveOverSelect(float x, float y, float z);
    // Applies the detected country's language while nothing was chosen and the chooser is shut.
    void ResetLang(int64_t timeGet);
    // The start menu's sign-in button; a success hides it once the player reads the box.
    void GPlusClick();

    // Application lifecycle (KvSystemLifecycle.cpp). Going to the background in a running
    // battle opens the pause screen, on the map it saves; coming back resumes the clock except
    // where the game holds it (the pause screen, a loaded battle waiting for its touch).
    void OnApplicationPause(bool pause) override;
    // Quits after that many seconds of game time.
    engine::Routine WaitForApplicationQuit(float delay);

    // The one-line notice at the top, which fades; a second one replaces the text and
    // restarts the fade. The run report lists the English text of each.
    void ShowNotify(int idString);
    void ShowNotify(const std::string& strText);
    // The end of the fade.
    void NotifyEnd();

    // The remote popup. Nothing feeds the common configuration yet and the downloads wait a
    // frame and end, so the popup never shows in a run.
    void SetCommonConfig(const std::string& strData);
    void DownloadConfig(const std::string& serverLink);
    engine::Routine DownloadPopup(std::string popupImageURL);
    engine::Routine DownloadSprite(std::string strEventIconMap, std::string strEventIcon);
    void DownloadResourceForEvent(const std::string& mapIcon, const std::string& eventItemIcon);
    // After that many seconds of game time, shows the popup whenever the game allows it,
    // checking each second, until it is closed or followed (or the tutorial is unfinished).
    void DelayShowPopup(float delayTime);
    // The popup's buttons: follow its link (http or https only), or close it.
    void GoToPopup();
    void ClosePopupClick();

    // Social rewards, bound to no control: they offer what the social event log would grant.
    void FBLikeClick();
    void FBAddFriendClick();
    void ShowIconFacebook() {}

    // Advertising hooks of the map panels: closing one, and opening one.
    void CheckForShowingAd();
    void CheckForHidingAd() {}

    // A notice in the OK-only message box: title and text in English, shown in the player's
    // language. One raised while another is up waits for its OK. The run report lists the
    // English text of each notice shown.
    void ShowMessage(const std::string& title, const std::string& text);
    // The screen manager's notice that the money for a purchase is short.
    void ShowNotice();
    // Queues a newly unlocked weapon for the unlock announcement.
    void AnnounceUnlockedWeapon(int itemID);
    bool IsTutorialFinished() const;
    // The tutorial is done when the player's step reaches this.
    int TutorialEndStep() const;

    // The player's record. Fills it with a new player's starting values; the collections and
    // the settings start afresh, the fields that only other steps change are kept.
    void InitDataPlayerDefault();
    void InitGameData() { InitDataPlayerDefault(); }

    // Currencies, XP and level (KvSystemData.cpp). Reading a currency above its tracking
    // limit asks the tracking to stop; the writers raise their change events.
    int gameMoney();
    // A negative value stores 0.
    void SetGameMoney(int value);
    int payMoney();
    void SetPayMoney(int value);
    // Every gain and spend goes through these: a spend beyond the balance changes nothing and
    // opens the not-enough dialog once; a gain stops at the largest 32-bit value.
    void AddGameMoney(int value);
    void AddPayMoney(int value);
    // Gains that the money labels take over silently, while a reward counts up on screen.
    void AddGameMoneyInvi(int value);
    void AddPayMoneyInvi(int value);
    int level() const { return userData.level; }
    // Stores the level, grants the first armour when due, unlocks the weapons of the level
    // and sets the head-shot gold, then raises LevelChange.
    void SetLevel(int value);
    int XP() const { return userData.XP; }
    void SetXP(int value);
    int levelQuestMission() const { return userData.levelQuestMission; }
    // The player's level follows the quest level.
    void SetLevelQuestMission(int value);
    int currSkull() const { return userData.currSkull; }
    void SetCurrSkull(int value);
    // Raises the money and level events without changing anything, so every label redraws.
    void OnChangeAllData();
    int grenadesCount() const { return userData.grenadesCount; }
    void SetGrenadesCount(int value);
    int aidKitCount() const { return userData.aidKitCount; }
    void SetAidKitCount(int value);
    int idGunSale() const { return userData.idGunSale; }
    void SetIdGunSale(int value);
    void CallAchievementComplete() { AchievementComplete.Raise(); }
    void CallQuestComplete() { QuestComplete.Raise(); }

    // Plain fields of the record; writing them raises nothing.
    int countLastDayGift() const { return userData.countLastDayGift; }
    void SetCountLastDayGift(int value) { userData.countLastDayGift = value; }
    int dayFirstGetGift() const { return userData.dayFirstGetGift; }
    void SetDayFirstGetGift(int value) { userData.dayFirstGetGift = value; }
    int dayGetFreeFB() const { return userData.dayGetFreeFB; }
    void SetDayGetFreeFB(int value) { userData.dayGetFreeFB = value; }
    bool isReceiveGoldInvited() const { return userData.isReceiveGoldInvited; }
    void SetIsReceiveGoldInvited(bool value) { userData.isReceiveGoldInvited = value; }
    bool isReceiveGoldLiked() const { return userData.isReceiveGoldLiked; }
    void SetIsReceiveGoldLiked(bool value) { userData.isReceiveGoldLiked = value; }
    bool isFirstInvited() const { return userData.isFirstInvited; }
    void SetIsFirstInvited(bool value) { userData.isFirstInvited = value; }
    int moneyGameRewardLimit() const { return userData.moneyGameRewardLimit; }
    void SetMoneyGameRewardLimit(int value) { userData.moneyGameRewardLimit = value; }
    int numPeopleInvited() const { return userData.numPeopleInvited; }
    void SetNumPeopleInvited(int value) { userData.numPeopleInvited = value; }
    int tapjoyMoney() const { return userData.tapjoyMoney; }
    void SetTapjoyMoney(int value) { userData.tapjoyMoney = value; }
    // The player's language, a Country_Use_Lang value.
    int langUseByCountry() const { return userData.langUse; }
    void SetLangUseByCountry(int value) { userData.langUse = value; }
    // The options slider's value 0..1 and the turn sensitivity, linear between the two limits;
    // the slider never goes past its ends, so nothing is clamped.
    void SetSensitivity(float valueSlider) {
        userData.sensitivity = minSensitivity + (maxSensitivity - minSensitivity) * valueSlider;
    }
    float GetValueSliderSen() const {
        return (userData.sensitivity - minSensitivity) / (maxSensitivity - minSensitivity);
    }
    float GetSensitivity() const { return userData.sensitivity; }

    // The worn armour (KvSystemArmor.cpp): the entry of armor under curArmor. Each operation
    // stops, or answers its empty value, when none is worn or its row is missing.
    // Grants the first armour not owned, at level 1 and full, when none is owned and the
    // level allows it.
    void AddArmor();
    // Cash to refill the worn armour.
    int GetCurArmorPriceRepair();
    // The price of the worn armour's next level, and its currency.
    int GetCurArmorPriceUpgrade(PriceType& priceType);
    // The gauge's colour as 0xRRGGBBAA, from red when empty to white when full, and the
    // "points/total" text; white with no text when none is worn.
    int32_t GetColorArmor(std::string& text);
    // Ask the player to confirm, or tell why not; the OK operations re-check and perform.
    void RepairCurrentArmor();
    void RepairCurrentArmorOK();
    void UpgradeCurrentArmor();
    // An upgrade the balance no longer covers changes nothing.
    void UpgradeCurrentArmorOK();

    // Weapon heat (KvSystemOverheat.cpp). A weapon's entry is the moment, in seconds from the
    // milestone, at which it is cool again; bullets fired push it on, time alone cools it.
    // Rows without both overheat counts never heat and query as cool.
    void IncreaseOverheat(const std::map<int, int>& bulletsByWeapon);
    // The cool moment after that many bullets fired on a weapon of that row that is cool at
    // coolAt: never before now, at most a full cool-down from now.
    static int64_t CoolMomentAfterShots(int64_t coolAt, int64_t now, int bullets, const UpgradeWeaponRecord& row);
    // The damage stage of the weapon's current heat, and its damage percent.
    int GetOverHeatLevel(int idGun, int& damagePercent);
    // The damage stage of that heat in percent: the first stage whose limit reaches it, or 0
    // with 100 % when none does.
    int GetOverHeatLevel(int idGun, int& damagePercent, float heatPercent);

    // The cloud copy from the start menu (KvSystemCloud.cpp). Each asks first; yes starts the
    // check in the chosen direction, which always ends on the way to the map.
    void LoadFromCloud();
    void SaveToCloud();
    // The sync screen's report when it closes after being opened from the start menu.
    void OnCheckSaveGameComplete(int result);

    // Skill totals (KvSystemSkill.cpp): the sum of the skill table's rows of a branch, the same
    // record on every call; branch 0 sums every row, another branch the rows of tree 1 in it.
    const SkillSpAbConfig& GetTotalSkillByBranch(int branch);
    const SkillSpAbConfig& GetTotalSkill() { return GetTotalSkillByBranch(0); }
    const SkillSpAbConfig& GetTotalFireSkill() { return GetTotalSkillByBranch(1); }
    const SkillSpAbConfig& GetTotalIceSkill() { return GetTotalSkillByBranch(2); }
    const SkillSpAbConfig& GetTotalLightningSkill() { return GetTotalSkillByBranch(3); }
    const SkillSpAbConfig& GetTotalFireEnvirSkill() { return GetTotalSkillByBranch(4); }
    const SkillSpAbConfig& GetTotalFireMiniGrenadeSkill() { return GetTotalSkillByBranch(5); }
    const SkillSpAbConfig& GetTotalFireSpecialSkill() { return GetTotalSkillByBranch(6); }
    // Adds the row's numbers into the total, each in its field's own width.
    static void AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row);
    std::map<int, SkillSpAbConfig> dicSkillConfig;

    // Mission selection (KvSystemMission.cpp).
    // The battle with that id, listed or endless, or none; kept in a small cache that is
    // emptied whenever it is found holding more than 10, ids without a battle included.
    const BattleConfig* GetConfigByID(int battleInfoID);
    // The mission chosen on the map, made from curMissionSelect.
    MisssionInfo GetCurMissionSelect();
    // A battle row of type "B" or with a boss, looked up in the battle table itself.
    bool IsBossMission(const MisssionInfo& mission) const;
    bool IsBossMissionCur() { return IsBossMission(GetCurMissionSelect()); }
    // Why the mission cannot be played, empty when it can: its battle, position or battle place
    // is missing, or a zombie kind it needs still has only its stand-in template.
    std::string WhyMissionCannotBePlayed(const MisssionInfo& mission);
    // The player's current mission in the stored settings, 1 before any is stored.
    static int CurMis();
    void SetCurMis(int value);
    // The battle of the first-play tutorial, from the missions on the map.
    int GetIDBattleTutorial();
    // Seconds before a zombie shows up when it enters in that way, with up to a second of chance.
    float TimePlayZombieAppear(AppearanceType type) const;

    // Clock texts of a number of seconds (KvSystemMission.cpp): whole minutes, seconds within
    // the minute and hundredths within the second, each cut toward zero; and the three joined.
    static std::string ParseMinute(float second);
    static std::string ParseSecond(float second);
    static std::string ParseMilisecond(float second);
    static std::string ParseToMSMS(float second);

    // Weapons, ammunition, the two slots and the boosts (core/data/KvSystemInventory.cpp).
    // A weapon is owned when the inventory has its id; the entry is its upgrade level.
    void InventoryUpdate(int itemID, int level);
    bool CheckHaveGun(int itemID) const;
    // The owned level, or 1 when not owned, so an unowned weapon's prices come from level 1.
    int GetLevelItem(int itemID) const;
    // The level row of the weapon in that slot; none for an empty slot, an unknown or unowned
    // weapon.
    const UpgradeWeaponRecord* GetCurEquipedGun(int slot);
    // Weapon 1 at level 1.
    const UpgradeWeaponRecord* GetDefaultGun();
    void EquipedItems(int slot, int itemID);
    // Swaps the weapons of the two slots when both hold one.
    void SwitchItemsEquiped();
    // Reserve bullets outside the magazine; 0 when none are recorded.
    int GetCurBulletGun(int itemID) const;
    void AddBulletGun(int itemID, int bullets);
    // Refills a magazine from the reserve and returns its new content; a weapon with no
    // reserve entry gets 0 and nothing changes.
    int ReloadAmmo(int bulletsInMagazine, int magazineSize, int itemID);
    // Whether one magazine of reserve ammunition is affordable at the weapon's level.
    bool CheckCanBuySomeBullet(int itemID);
    // Buys one magazine: pays in the row's currency, or shows the notice when short.
    void BuySomeBullet(int itemID);
    // Once owned, the permanent boosts are neither added to nor used up.
    void AddBoostItems(BoostItems kind, int amount);
    // The shop's item ids 10 to 16 are the boost kinds 0 to 6; other ids add nothing.
    void AddBoostItems(int itemID, int amount);
    // False, changing nothing, when fewer than amount are owned.
    bool SubBoostItems(BoostItems kind, int amount);
    bool CheckHaveBoostItems(BoostItems kind) const;
    // Unlocks one weapon for sale at the player's level; unlocking the sale weapon ends the sale.
    void UnlockItemGun(int itemID);
    // Unlocks for sale every weapon whose unlock level the player has reached.
    void AutoUnlockInventory();
    // The sale weapon, not owned, before its end; asking after the end ends the sale.
    bool IsGunSale(int itemID);

    // Missions on the map and redeemed gift codes (core/data/KvSystemProgress.cpp).
    // Battle id 0 adds nothing; a mission replaces the one at its position.
    void AddMissionToData(int battleInfoID, int iconID, int idPosition);
    void RemoveMission(int idPosition);
    // Marks a played bonus mission, to be taken off after it ends.
    void RemoveAfterEndMission(int idPosition);
    static void FillDataMissionToString(std::string& out, const SaveEncoding::MissionMap& missions);
    static void FillDataMissionToDic(const std::string& compact, SaveEncoding::MissionMap& missions);
    // Keeps the last hundred codes. A code of other characters than letters, digits, "_" and
    // "-" is refused, with a warning: it can never be valid, nor stored safely.
    void AddUsedGiftCode(const std::string& code);
    // Letter case counts.
    bool CheckUsedGiftCode(const std::string& code) const;

    // The local save (core/data/KvSystemSave.cpp), in the stored settings.
    // Refused while a first play's tutorial is unfinished and before the start menu, with a
    // warning; otherwise writes the local save and, once the record is in the cloud, uploads it.
    void SaveGame();
    // Writes every key and flushes; refused, writing nothing, after a failed load. False when
    // the flush failed: the changes stay in memory for the next save, and the player is told
    // once a session.
    bool SaveGameLocal();
    // Reads every stored key over the record. A value that cannot be read (out of range, not
    // parsing, of the wrong type) keeps its default alone: the stored progress is copied aside
    // into the data folder once, the log names the key, and the player is told. A store that
    // cannot be read at all is copied aside and started afresh. False only when no copy could
    // be kept: nothing then overwrites the damaged save in this run. Also tells the player of
    // a store that was found damaged and moved aside, or that can only be read.
    bool LoadGameLocal();
    bool LoadGame() { return LoadGameLocal(); }
    // Deletes every stored key of the player's progress, flushes, and puts the starting values
    // back. The settings (sound, sensitivity, language, the automatic ammunition and the
    // damage display) and the installation identifier stay, in the store and in the record.
    // False, with the player told, when the flush failed: the clearing then waits in memory
    // for the next save.
    bool ClearDataLocal();
    bool ClearData() { return ClearDataLocal(); }
    // The stored settings keys of the player's progress, in the order the save writes them,
    // then the ones that other steps or earlier versions wrote.
    static const std::vector<std::string_view>& ProgressKeys();

    // Each stores the whole text under the key in one write.
    static void SaveDictionaryIntInt(std::string_view key, const SaveEncoding::NumberMap& map);
    static void SaveDictionaryIntString(std::string_view key, const SaveEncoding::NumberTextMap& map);
    static void SaveDictionaryStringInt(std::string_view key, const SaveEncoding::NamedCountMap& map);
    static void SaveDictionaryIntInfoArmor(std::string_view key, const SaveEncoding::ArmorMap& map);
    static void SaveListInt(std::string_view key, const std::vector<int32_t>& list);
    static void SaveListString(std::string_view key, const std::vector<std::string>& list);
    static void SaveLongArrayData(std::string_view key, const std::vector<int64_t>& array);
    static void SaveFloatArrayData(std::string_view key, const std::vector<float>& array);
    static void SaveMission(std::string_view key, const SaveEncoding::MissionMap& map);
    static void SaveQuestMissionData(std::string_view key, const SaveEncoding::QuestMap& map);
    static void SaveQuestReceivedStatus(std::string_view key, const SaveEncoding::ReceiptMap& map);
    static void SaveAchievementData(std::string_view key, const SaveEncoding::AchievementMap& map);
    // None when the key is absent (the lists read an absent key as the empty text; the arrays
    // are none for the empty text too). Throw as the encodings do.
    static std::optional<SaveEncoding::NumberMap> LoadDictionaryIntInt(std::string_view key);
    static std::optional<SaveEncoding::NumberTextMap> LoadDictionaryIntString(std::string_view key);
    static std::optional<SaveEncoding::NamedCountMap> LoadDictionaryStringInt(std::string_view key);
    static std::optional<SaveEncoding::ArmorMap> LoadDictionaryIntInfoArmor(std::string_view key);
    static std::vector<int32_t> LoadListInt(std::string_view key);
    static std::vector<std::string> LoadListString(std::string_view key);
    static std::optional<std::vector<int64_t>> LoadLongArrayData(std::string_view key);
    static std::optional<std::vector<float>> LoadFloatArrayData(std::string_view key);
    static std::optional<SaveEncoding::MissionMap> LoadMission(std::string_view key);
    static std::optional<SaveEncoding::QuestMap> LoadQuestMissionData(std::string_view key);
    static std::optional<SaveEncoding::ReceiptMap> LoadQuestReceivedStatus(std::string_view key);
    static std::optional<SaveEncoding::AchievementMap> LoadAchievementData(std::string_view key);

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
    engine::Ref<engine::Pool> explorerPool;
    engine::Ref<engine::Pool> meshPool;
    engine::Ref<ZombiePoolManager> zombilePool;
    engine::Ref<engine::GameObject> explorerPrefab;
    engine::Ref<SceneManager> sceneManager;
    engine::Ref<KvClient> client;
    std::unique_ptr<GPGSManager> gPGSManager;
    engine::Ref<TrackingManager> trackingManager;
    engine::Ref<QuestManager> questManager;
    engine::Ref<KvAchievementManager> achievementManager;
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
    engine::Tween tweenerMoveOver;
    engine::Ref<engine::GameObject> goPopup;
    engine::Ref<engine::UITexture> popupTex;
    engine::Ref<engine::GameObject> lbNotify;
    engine::Ref<engine::TweenAlpha> tweenAlpha;
    // The text the notice shows last.
    std::string notifyText;
    engine::Ref<GuiFreeGoldFB> sr_GuiFreeGoldFB;

    // Tuning values.
    int receiveGoldLiked = 10;
    int numPeopleInvitedMax = 5;
    int receiveGoldInvited = 10;
    int receivCashInvited = 5000;
    float minSensitivity = 0.1f;
    float maxSensitivity = 3.0f;
    uint16_t headShotPlusGold = 2;
    // Cash for knocking a hat or a shield off a zombie, before the battle's reward factor.
    int shotOffHatGold = 10;
    int shotOffShieldGold = 15;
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
    // The battleInfoID of the mission chosen on the map; 0 when none.
    int curMissionSelect = 0;
    std::map<int, const BattleConfig*> dicBattleConfig;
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
    // What the magazines bought since the program started cost, in cash and in gold, and how
    // many they were; not saved, the run report tells them.
    int ammoCashSpent = 0;
    int ammoGoldSpent = 0;
    int ammoClipsBought = 0;
    std::array<float, 3> lastRealTimeFreeSpin{};
    bool isLoadedCountry = false;
    bool isAutoCountry = false;
    bool isShowRate = false;
    int serverVersion = 0;
    int buildVersion = 0;
    bool isHasPopup = false;

    // Chosen by the quality probe; the zombie model loader falls back to the default.
    static inline GameStatic<std::vector<ModelLOD>> supportedLODs{"KvSystem.supportedLODs"};
    static inline const std::vector<ModelLOD> defaultLODs{ModelLOD::Hi};

    // Announcements of changes of the player's data and of a few happenings. None carries
    // data: listeners read the new values from the hub. A listener's handler goes with it.
    engine::Event<> AchievementComplete;
    engine::Event<> AidKitCountChange;
    engine::Event<> AmmoChange;
    engine::Event<> ArmorItemChange;
    engine::Event<> CurrSkullChange;
    engine::Event<> DicMissionChange;
    engine::Event<> EquipedItemsChange;
    engine::Event<> GamemoneyChange;
    engine::Event<> GamemoneyChangeInvi;
    engine::Event<> GrenadesCountChange;
    engine::Event<> idGunSaleChange;
    engine::Event<> InventoryBoostItemChange;
    engine::Event<> InventoryChange;
    engine::Event<> LevelChange;
    engine::Event<> OnZombieQualityChanged;
    engine::Event<> PaymoneyChange;
    engine::Event<> PaymoneyChangeInvi;
    engine::Event<> QuestComplete;
    engine::Event<> XPChange;

private:
    // Lends the generator, the record and the texts' language to the code below the hub.
    void FillHubSlots();
    bool BackKeyPass();
    // The battle scene of the selected mission; none, with the reason, when it cannot be played.
    std::optional<SceneID> BattleSceneOfMission(const MisssionInfo& mission, std::string& reason);
    // The kinds of the mission's battle still on their stand-in templates, as a reason; empty
    // when there are none. Nothing can shoot a stand-in, so its battle would never end.
    std::string StandInsOfMission(const MisssionInfo& mission);
    void EnterState(GameState state);
    void EnterCheckSavegame();
    // One step of the cloud check while on the start menu.
    void StepCheckSavegame();
    // Leaves the start menu for the map.
    void LeaveStartMenu();
    // The start menu's cloud buttons: load until asked, then save until synchronised, then the mark.
    void ShowCloudButtons();
    void EnterLoadingScene();
    void EnterFastLogin();
    void EnterActionPhrase();
    void LoadSceneWithLoading(SceneID scene);
    void PlayIntro();
    bool CanSave(bool logWarning) const;
    // The stored keys over the record, in the save's order; the keys whose values could not
    // be read, which keep their defaults.
    std::vector<std::string> LoadStoredValues();
    // After a flush that failed: the player is told once a session.
    void TellSaveFailed(bool clearing);
    void TellStartedAnew();
    void TellNotCopied();
    // Copies the damaged progress aside and starts afresh; false when no copy could be kept.
    bool KeepDamagedSave();
    void StartAnewAfterDamagedSave();
    // The record's settings from the store, where present.
    void LoadSettings();
    // The not-enough dialog for that kind of money, unless it is open already.
    void ShowNotEnoughMoney(int kind);
    // The worn armour and its row; none when either is missing.
    InfoArmor* WornArmor(const ConfigPlayerArmorRecord*& row);
    engine::Routine DestroyedGame(float waitingTime);
    engine::Routine DownloadText(std::string serverLink);
    engine::Routine AutoShowPopup(float time);
    engine::Routine ShowPopupWhenAllowed(float delayTime);
    // The pause screen over a running battle, entered without IGM's entry actions.
    bool PauseIntoMenu();

    bool isWin = false;
    ZombieQuality _zombieQuality = ZombieQuality::High;
};

}  // namespace holdout
