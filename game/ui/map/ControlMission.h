#pragma once
// The mission briefing of the map: the mission's number and description, difficulty,
// rewards, the battle place, a bonus badge, the special enemy, and the recommended weapon
// with a button that buys, equips or upgrades it. Its start button opens the equipment screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

class ControlMap2D;
struct BattleConfig;

class ControlMission : public engine::Behaviour {
public:
    void ShowMissionInfo(int idMark);
    void ShowMe();
    void HideMe();
    void OnCloseClick();
    void OnStartClick();
    void OnShopClick();
    void OnBuyClick();
    // The weapon's button shows only while its click does something built: equipping the
    // recommended weapon, owned but not equipped, into a free slot.
    void RefreshBtnRecommend();
    bool EquipsOnClick() const;
    static bool IsEquipped(int idItem);
    // The first weapon slot holding nothing, if any.
    static std::optional<int> FreeSlot();
    void EquipedItemsChange();
    static int GetLevelItem(int idItem);
    // The special enemy of the battle: "ROCKY" or "TROLL" for those bosses, else the hat and
    // shield, else the special kinds found in its waves, ";"-separated; may be empty.
    static std::string GetPicZBShow(const BattleConfig& battle);
    void LoadingSceneStart();
    void LineWidthUpdate();

    void Start() override;
    void OnDestroy() override;

    engine::Ref<ControlMap2D> bigmap;
    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> descript;
    engine::Ref<engine::UILabel> lbgoldReward;
    engine::Ref<engine::UILabel> lbcashReward;
    engine::Ref<engine::UISprite> picScene;
    engine::Ref<engine::UILabel> txtMissionDiff;
    engine::Ref<engine::GameObject> dailyBonusOB;
    engine::Ref<engine::GameObject> goWarning;
    engine::Ref<engine::UISprite> picZB;
    engine::Ref<engine::UISprite> picZB2;
    engine::Ref<engine::UILabel> lbNameZB;
    engine::Ref<engine::UISprite> picGunRecommend;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::UILabel> lbGunRecom;
    engine::Ref<engine::GameObject> goEquiped;
    engine::Ref<engine::UILabel> goEquiped_lable;
    engine::Ref<engine::UILabel> lbBonus;
    std::vector<engine::Ref<engine::GameObject>> arrStarA;
    int curMissionSelect = 0;
    engine::Vector3 temp;
    float lineWidth = 0.0f;
    int idGunRecommend = 0;
    int lvGunRecommend = 0;

private:
    bool subscribed = false;
};

}  // namespace holdout
