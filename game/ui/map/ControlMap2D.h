#pragma once
// The map screen: the money and level labels, the map's menu, the mission picker that opens
// the briefing, and the offered missions it tops up on each refresh. It is made once and
// lives with the interface, hidden while another scene is loaded.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/framework/GameStatic.h"

namespace engine {
class UILabel;
class UISprite;
class UIViewport;
}  // namespace engine

namespace holdout {

class BattleEquip;
class BoTextureDu;
class ControlMission;
class GuiQuestEvent;
struct DefaultIconConfig;

class ControlMap2D : public engine::Behaviour {
public:
    static ControlMap2D* Instance();

    // The map handlers a point or a button calls. Those marked in the comments as guarded do
    // nothing within ten frames of a map load; "(tutorial)" ones also not while it runs.
    void Battle(int idMark);   // guarded
    void Battle2(int idMark);  // guarded; stores the mission as "LevelId"
    void Achievement(int);     // guarded
    void AchievementOpen();
    void Quest(int);  // guarded
    void QuestOpen();
    void LevelInfoClick();  // guarded, tutorial
    void MissionOpen();
    void Shop(int);  // guarded
    void ShopOpen();
    void TimingGift(int = 0);  // guarded
    void EventIconClick(int);  // guarded
    void GiftCode(int = 0);
    void OptionBtnClick();  // guarded, tutorial
    // Plays a rewarded video; the reward is paid only for a video watched to its end.
    void FreeCashOpen();  // guarded, tutorial
    void AD_Addmoney();
    void Payment(int);  // guarded
    void PaymentOpen();
    void AddMoreClickCash();  // guarded, tutorial
    void AddMoreClickGold();  // guarded, tutorial
    void Underconstruction(int = 0);  // guarded
    void ZoomMe(float zoom);
    void Lab(int) {}
    void Setting(int) {}
    void LeaderBoard(int = 0) {}
    void UpdateEventPointMap() {}

    void Show();
    void Hide();
    void Refresh();
    void AddCallBack();
    void LoadingSceneStart();
    void LoadingSceneEnd();
    void DicMissionChange();
    void LevelChange();
    void GameMoneyChange();
    void PayMoneyChange();
    // Offers the sale of the first weapon recommended from that level up that is not owned.
    void ShowSaleGun(int level);
    void InitIconMission();
    void InitIconDefault();
    void AddDefaultIconOnMap(const DefaultIconConfig& record);
    bool AddMissionIconOnMap(int battleInfoID, int iconID, int idPosition);

    // Mission offers (ControlMap2DOffers.cpp).
    void InitNewMissionV2(int count);
    bool AddMissionV2(int idNewMission);
    static void AddMissionToData(int battleInfoID, int iconID, int idPosition);
    void CheckInitNewMission();
    int CountEasyMission();
    void InitNewMission();
    void InitNewEasyMission(int level);
    void InitNewNormalMission(int level);
    void InitNewHardMission(int level);
    void InitNewBonusMission(int level);
    void InitNewBossMission(int curLevelBossMission);
    void CheckFixToEasyMission();
    void ReplaceWithEasyMission(int level, int idPosition);
    void CheckFixToEasyMissionV2();
    bool CheckHaveBonusMission();
    bool CheckHaveBossMission();
    bool NeedBonusMissionToday();
    void RemoveAllBonusMissionPlayed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether a guarded click is taken now.
    bool ClickAllowed() const;

    engine::Ref<engine::GameObject> obListPos;
    engine::Ref<engine::Behaviour> chooseframe;
    engine::Ref<engine::Behaviour> controlShop;
    engine::Ref<engine::Behaviour> controlPayment;
    engine::Ref<engine::Behaviour> controlOption;
    engine::Ref<BattleEquip> battleEquip;
    engine::Ref<engine::Behaviour> startBattleNotification;
    engine::Ref<GuiQuestEvent> guiQuestEvent;
    engine::Ref<engine::UILabel> CashValue;
    engine::Ref<engine::UILabel> GoldValue;
    engine::Ref<engine::UILabel> lblevel;
    engine::Ref<engine::UILabel> lbOfferWallGold;
    engine::Ref<ControlMission> controlMission;
    engine::Ref<engine::UISprite> backAll;
    engine::Ref<engine::UIViewport> viewPortCamera;
    engine::Ref<BoTextureDu> botexture;
    engine::Ref<engine::GameObject> goUnderconstruction;
    engine::Ref<engine::Behaviour> eventController;
    engine::Ref<engine::Behaviour> eventIconOnMapController;
    int64_t countFrameClick = 0;
    engine::Vector3 temp;
    bool addAutoNodeTuto = false;
    std::string namenameHit;
    std::vector<engine::Ref<engine::GameObject>> listGoIconMission;
    std::vector<int> listCurPos;
    int minEasy = 1;
    int minMission = 2;
    int countEasy = 0;
    bool isEasyPriority = false;
    std::vector<int> listCurPosBoss;
    std::vector<engine::Ref<engine::GameObject>> annuiAll;

    static inline GameStatic<engine::Ref<ControlMap2D>> instance{"ControlMap2D.instance"};

    static constexpr const char* kPointPath = "Prefab/UI/BigMap/PointOnMap";

private:
    bool subscribed = false;
    // The stored missions' positions, kept free when drawing a battle.
    void RefreshCurPos();
};

}  // namespace holdout
