#pragma once
// The equipment screen shown before a battle: the two equipped weapons with their level,
// bullets and heat, the grenades and aid kits, the worn armour, and the boosts chosen for the
// battle. Its play button starts the battle.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/data/BoostItems.h"

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

namespace holdout {

class ControlMap2D;
class EquippedBoostControl;
class InventoryBoostControl;
class OverHeatUIControl;

class BattleEquip : public engine::Behaviour {
public:
    // One weapon area's widgets.
    struct GunArea {
        engine::Ref<engine::GameObject> posShowGun;
        engine::Ref<engine::UILabel> namelbGun;
        engine::Ref<engine::UISprite> iconGun;
        engine::Ref<engine::UILabel> bulletlbNum;
        std::vector<engine::Ref<engine::GameObject>> arrStarA;
        engine::Ref<engine::GameObject> goStarD;
        engine::Ref<OverHeatUIControl> overHeat;
        engine::Ref<engine::UILabel> countStarAdd;
        engine::Ref<engine::UILabel> txtX;
    };

    void ShowMe();
    void RefreshShow();
    void EquipedItemsChange();
    void AidKitCountChange();
    void GrenadesCountChange();
    void ArmorItemChange();
    void InventoryBoostItemChange();
    // The boosts' panel shows while any of its cells does.
    void RefreshBoostPanel();
    // A click on an inventory cell, or on an equipped cell that holds a boost.
    void UpdateBoost(InventoryBoostControl* cell);
    void UpdateBoost(EquippedBoostControl* cell);
    void AutoUseBoost(int id);
    void BoostEquip();
    EquippedBoostControl* GetCellCanEquipBoost(BoostItems kind);
    static int GetIdItemByBoostID(BoostItems kind);
    static std::string GetNameByBoostID(BoostItems kind);
    void LoadingSceneStart();
    void OnPlayClick();
    void OnRepairClick();
    void OnUpgradeClick();
    void OnSwitchGunClick();
    void OnChangeGunClick();
    void OnBuyAidClick();
    void OnBuyGreClick();
    void OnCloseClick();

    // The bullet text of a weapon: the clip and the reserve ("12/18"), or all and "/0" when
    // less than a clip is left.
    static std::string BulletText(int bullets, int maxClip);

    void Start() override;
    void OnDestroy() override;

    engine::Ref<ControlMap2D> bigmap;
    GunArea gun1;
    GunArea gun2;
    engine::Ref<engine::UILabel> numlbGre;
    engine::Ref<engine::UILabel> numlbAid;
    engine::Ref<engine::UILabel> numlbArmorLevel;
    engine::Ref<engine::UILabel> numlbArmorHP;
    engine::Ref<engine::GameObject> goArmorLock;
    engine::Ref<engine::GameObject> goBoosts;
    engine::Ref<engine::UILabel> lbUnlockAmmor;
    engine::Ref<engine::UILabel> lbUpgradeAmmorPrice;
    engine::Ref<engine::UILabel> lbRepairAmmorPrice;
    engine::Ref<engine::UISprite> iconMoneyUpgrade;
    engine::Ref<engine::UISprite> spIconArmor;
    engine::Ref<engine::UITweener> promoUpgrade;
    std::vector<engine::Ref<EquippedBoostControl>> arrEBoostCtrl;
    std::vector<engine::Ref<InventoryBoostControl>> arrIBoostCtrl;
    int countEBoost = 0;
    int countIBoost = 0;
    engine::Ref<InventoryBoostControl> curInvtBoostControl;
    engine::Ref<engine::UILabel> lbNameBoost;
    engine::Ref<engine::GameObject> levelUI;
    engine::Ref<engine::GameObject> guiquest;

private:
    void ShowGun(GunArea& area, int slot);
    bool subscribed = false;
};

}  // namespace holdout
