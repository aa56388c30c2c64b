/*
 * Fills the equipment screen from the KvSystem hub and hands the player's clicks back to it. Start
 * ties the refresh methods to the hub's change events, and RefreshShow runs the same methods when
 * the screen is opened. A click on an inventory boost takes one from the stock, puts it in the
 * equipped cell paired with it and sets its flag in curBoostItemUsed; a click on the equipped cell
 * undoes this. OnPlayClick reports the flagged boosts, and the next load of the Map scene clears
 * the flags and the cells.
 */
#include "game/player/BattleEquip.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigLocalizeStatic.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/PriceType.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/BoostControls.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/StartBattleNotification.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The armour level at which the upgrade promo is shown.
constexpr int kArmorTopLevel = 10;

// Red sits in the top byte and alpha in the lowest. 0xFF8000FF gives red 1.0, green 128/255 or
// about 0.5, blue 0 and alpha 1.0. The value is made unsigned first so that a red of 0x80 or more
// is not shifted as a negative number.
engine::Color FromRgba(int32_t packed) {
    const auto bits = static_cast<uint32_t>(packed);
    return {static_cast<float>((bits >> 24) & 0xFFu) / 255.0f, static_cast<float>((bits >> 16) & 0xFFu) / 255.0f,
            static_cast<float>((bits >> 8) & 0xFFu) / 255.0f, static_cast<float>(bits & 0xFFu) / 255.0f};
}

// Guards the places that use a kind as an array index or turn it into an item id; it must pass
// before the cast to size_t.
bool IsKindIndex(BoostItems kind) {
    return kind >= BoostItems::NoLimitBullet && kind < BoostItems::Count;
}

void SetCount(engine::UILabel* label, int value) {
    if (!label) {
        return;
    }
    const std::string text = std::to_string(value);
    label->SetText(text);
    label->SetColor(text == "0" ? kRed : kWhite);
}

}  // namespace

// Each subscription here needs its matching Remove in OnDestroy, or the hub would go on calling a
// destroyed screen. Ammo and inventory changes share the weapon handler because both alter what
// the gun areas show.
void BattleEquip::Start() {
    KvSystem* hub = KvSystem::instance();
    hub->curBoostItemUsed.fill(false);
    hub->AidKitCountChange.Add(this, &BattleEquip::AidKitCountChange);
    hub->GrenadesCountChange.Add(this, &BattleEquip::GrenadesCountChange);
    hub->InventoryBoostItemChange.Add(this, &BattleEquip::InventoryBoostItemChange);
    hub->EquipedItemsChange.Add(this, &BattleEquip::EquipedItemsChange);
    hub->AmmoChange.Add(this, &BattleEquip::EquipedItemsChange);
    hub->InventoryChange.Add(this, &BattleEquip::EquipedItemsChange);
    hub->ArmorItemChange.Add(this, &BattleEquip::ArmorItemChange);
    LoadingManager::instance()->LoadingSceneStart.Add(this, &BattleEquip::LoadingSceneStart);
    subscribed = true;
    // The cells call back into this screen on a click, so they need the pointer. Both the
    // configured count and the real array size bound the loop, since either may be the smaller.
    for (int i = 0; i < countIBoost && i < static_cast<int>(arrIBoostCtrl.size()); ++i) {
        if (arrIBoostCtrl[i]) {
            arrIBoostCtrl[i]->battleEquip = this;
        }
    }
    for (int i = 0; i < countEBoost && i < static_cast<int>(arrEBoostCtrl.size()); ++i) {
        if (arrEBoostCtrl[i]) {
            arrEBoostCtrl[i]->battleEquip = this;
        }
    }
    // Comes last: the screen is set up and subscribed first, then stays hidden until ShowMe.
    gameObject().SetActive(false);
}

void BattleEquip::OnDestroy() {
    // If Start never ran, there is nothing to remove.
    if (!subscribed) {
        return;
    }
    // FindInstance is used in place of instance(), and its result is tested, because the hub may
    // already be gone when the screen is destroyed.
    if (KvSystem* hub = KvSystem::FindInstance()) {
        hub->AidKitCountChange.Remove(this, &BattleEquip::AidKitCountChange);
        hub->GrenadesCountChange.Remove(this, &BattleEquip::GrenadesCountChange);
        hub->InventoryBoostItemChange.Remove(this, &BattleEquip::InventoryBoostItemChange);
        hub->EquipedItemsChange.Remove(this, &BattleEquip::EquipedItemsChange);
        hub->AmmoChange.Remove(this, &BattleEquip::EquipedItemsChange);
        hub->InventoryChange.Remove(this, &BattleEquip::EquipedItemsChange);
        hub->ArmorItemChange.Remove(this, &BattleEquip::ArmorItemChange);
    }
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneStart.Remove(this, &BattleEquip::LoadingSceneStart);
    }
}

void BattleEquip::ShowMe() {
    GuiManager::instance()->ShowShow(&gameObject());
    RefreshShow();
    if (lbNameBoost) {
        lbNameBoost->SetText(KvUtil::GetString(std::string("choose your boost")));
    }
    // Tweens keep their end position from the last showing, so they are rewound before they play
    // again.
    for (engine::UITweener* tween : gameObject().GetComponentsInChildren<engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void BattleEquip::RefreshShow() {
    if (lbUnlockAmmor) {
        ConfigManager& registry = ConfigManager::instance();
        const ConfigLocalizeStatic* texts = registry.Filled(registry.configLocalizeStatic);
        std::string text = texts ? texts->GetCurLocalizeText("Unlock at Rank {0}") : "Unlock at Rank {0}";
        // The rank number replaces the three characters of "{0}"; a text without the marker is
        // shown unchanged.
        if (const size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, std::to_string(DataPlayerDefault::Default_LevelGetArmor));
        }
        lbUnlockAmmor->SetText(text);
    }
    EquipedItemsChange();
    AidKitCountChange();
    GrenadesCountChange();
    ArmorItemChange();
    // The equipped cells are reset before InventoryBoostItemChange, which ends by deciding from
    // the cells of both kinds whether the boosts' panel is shown.
    for (const auto& cell : arrEBoostCtrl) {
        if (cell) {
            cell->ResetBoost();
        }
    }
    InventoryBoostItemChange();
}

// With a clip of 12, 30 bullets give "12/18", exactly 12 give "12/0" and 5 give "5/0". The clip
// part is worked out from the total, not from what is loaded in the weapon.
std::string BattleEquip::BulletText(int bullets, int maxClip) {
    if (bullets < maxClip) {
        return std::to_string(bullets) + "/0";
    }
    return std::to_string(maxClip) + "/" + std::to_string(bullets - maxClip);
}

// The area is scaled to zero first and back to one only when the slot holds a weapon with a config
// record. An empty slot therefore leaves it hidden, with its old texts still set underneath.
void BattleEquip::ShowGun(GunArea& area, int slot) {
    if (area.posShowGun) {
        area.posShowGun->transform().SetLocalScale(engine::Vector3::zero());
    }
    KvSystem* hub = KvSystem::instance();
    const UpgradeWeaponRecord* equipped = hub->GetCurEquipedGun(slot);
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeapon* weapons = registry.Filled(registry.configItem);
    const ItemConfig* item = equipped && weapons ? weapons->GetConfigByID(equipped->idItem) : nullptr;
    if (!item) {
        return;
    }
    if (area.posShowGun) {
        area.posShowGun->transform().SetLocalScale(engine::Vector3::one());
    }
    if (area.iconGun) {
        area.iconGun->SetSpriteName(item->picName);
        KvUtil::CheckAtlatHaveSprite(area.iconGun.Get());
        // Sizing to pixels needs a sprite to measure, so it is skipped when the name found none.
        if (area.iconGun->hasSprite()) {
            area.iconGun->MakePixelPerfect();
        }
    }
    // For a weapon, the inventory value is its level; one with no entry counts as level 1.
    const int32_t* owned = hub->userData.inventory.Find(item->idItem);
    const int level = owned ? *owned : 1;
    if (area.namelbGun) {
        area.namelbGun->SetText(KvUtil::GetString(item->idName));
    }
    const int bullets = hub->GetCurBulletGun(item->idItem);
    if (area.bulletlbNum) {
        area.bulletlbNum->SetText(BulletText(bullets, item->maxCLIP));
        area.bulletlbNum->SetColor(bullets != 0 ? kWhite : kRed);
    }
    // Up to level 3 the level is shown as that many stars. Above it, one star is lit next to "X"
    // and the number, so level 2 lights two stars, while level 5 shows one star, "X" and "5".
    int lit = level;
    if (level > 3) {
        if (area.countStarAdd) {
            area.countStarAdd->SetText(std::to_string(level));
        }
        if (area.txtX) {
            area.txtX->SetText("X");
        }
        if (area.goStarD) {
            area.goStarD->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
        lit = 1;
    } else {
        if (area.goStarD) {
            area.goStarD->transform().SetLocalEulerAngles(engine::Vector3::zero());
        }
        if (area.countStarAdd) {
            area.countStarAdd->SetText("");
        }
        if (area.txtX) {
            area.txtX->SetText("");
        }
    }
    for (size_t i = 0; i < area.arrStarA.size(); ++i) {
        if (area.arrStarA[i]) {
            // A turn of 90 degrees about the vertical axis puts a flat star edge-on, which hides
            // it without deactivating the object.
            area.arrStarA[i]->transform().SetLocalEulerAngles(
                {0.0f, static_cast<int>(i) < lit ? 0.0f : 90.0f, 0.0f});
        }
    }
    if (area.overHeat) {
        area.overHeat->SetData(item->idItem);
    }
}

void BattleEquip::EquipedItemsChange() {
    // Weapon, ammo and inventory events also arrive in other scenes; there the gun areas are left
    // as they are, even when RefreshShow makes the call.
    if (KvSystem::instance()->curSceneID != SceneID::Map) {
        return;
    }
    // Cleared here because ShowGun returns early for an empty slot and would leave the old level
    // text in place.
    for (GunArea* area : {&gun1, &gun2}) {
        if (area->countStarAdd) {
            area->countStarAdd->SetText("");
        }
        if (area->txtX) {
            area->txtX->SetText("");
        }
    }
    ShowGun(gun1, DataPlayerDefault::Default_SlotEqui1);
    ShowGun(gun2, DataPlayerDefault::Default_SlotEqui2);
}

void BattleEquip::AidKitCountChange() { SetCount(numlbAid.Get(), KvSystem::instance()->aidKitCount()); }

void BattleEquip::GrenadesCountChange() { SetCount(numlbGre.Get(), KvSystem::instance()->grenadesCount()); }

// Two states: with worn armour the lock is hidden and level, prices and health are filled in;
// without it the lock is shown and the four labels read "0".
void BattleEquip::ArmorItemChange() {
    KvSystem* hub = KvSystem::instance();
    const InfoArmor* worn = hub->userData.armor.Find(hub->userData.curArmor);
    const auto setText = [](engine::UILabel* label, const std::string& text) {
        if (label) {
            label->SetText(text);
        }
    };
    if (worn) {
        if (goArmorLock) {
            goArmorLock->transform().SetLocalScale(engine::Vector3::zero());
        }
        setText(numlbArmorLevel.Get(), std::to_string(worn->level));
        // The price call gets this variable and the icon is chosen from it afterwards, so the call
        // must come before the icon is set.
        PriceType priceType = PriceType::PriceTypeGame;
        const int upgrade = hub->GetCurArmorPriceUpgrade(priceType);
        setText(lbUpgradeAmmorPrice.Get(), KvUtil::GetStringFormatNum(upgrade));
        if (iconMoneyUpgrade) {
            iconMoneyUpgrade->SetSpriteName(priceType == PriceType::PriceTypeGame ? "Icon_Money0" : "Icon_Gold0");
        }
        setText(lbRepairAmmorPrice.Get(), KvUtil::GetStringFormatNum(hub->GetCurArmorPriceRepair()));
        // GetColorArmor gets the health text as an argument and returns the packed tint, so one
        // call serves both the icon and the label.
        std::string health;
        const engine::Color tint = FromRgba(hub->GetColorArmor(health));
        if (spIconArmor) {
            spIconArmor->SetColor(tint);
        }
        if (numlbArmorHP) {
            numlbArmorHP->SetText(health);
            numlbArmorHP->SetColor(tint);
        }
        if (promoUpgrade) {
            const bool top = worn->level == kArmorTopLevel;
            promoUpgrade->gameObject().SetActive(top);
            // The tween is restarted only after its object has been made active.
            if (top) {
                promoUpgrade->ResetToBeginning();
                promoUpgrade->PlayForward();
            }
        }
        return;
    }
    if (goArmorLock) {
        goArmorLock->transform().SetLocalScale(engine::Vector3::one());
    }
    for (engine::UILabel* label : {numlbArmorLevel.Get(), numlbArmorHP.Get(), lbUpgradeAmmorPrice.Get(),
                                   lbRepairAmmorPrice.Get()}) {
        setText(label, "0");
    }
    if (promoUpgrade) {
        promoUpgrade->gameObject().SetActive(false);
    }
}

void BattleEquip::InventoryBoostItemChange() {
    for (int i = 0; i < countIBoost && i < static_cast<int>(arrIBoostCtrl.size()); ++i) {
        if (arrIBoostCtrl[i]) {
            arrIBoostCtrl[i]->ResetBoost();
        }
    }
    // Must follow the resets above, because the panel is judged by which cells are active after
    // them.
    RefreshBoostPanel();
}

// Call this after any change to a cell's active state. It reads each cell's own flag and hides the
// whole panel when none is set; empty references count as hidden.
void BattleEquip::RefreshBoostPanel() {
    if (!goBoosts) {
        return;
    }
    bool any = false;
    for (const auto& cell : arrIBoostCtrl) {
        any = any || (cell && cell->gameObject().activeSelf());
    }
    for (const auto& cell : arrEBoostCtrl) {
        any = any || (cell && cell->gameObject().activeSelf());
    }
    goBoosts->SetActive(any);
}

void BattleEquip::UpdateBoost(InventoryBoostControl* cell) {
    if (!cell) {
        return;
    }
    // Must be set before BoostEquip, which takes its boost from this field. It is also set when
    // none is owned, so AutoUseBoost can later equip the boost that was clicked.
    curInvtBoostControl = cell;
    const BoostItems kind = cell->boostItem;
    const int32_t* owned = KvSystem::instance()->userData.inventoryBoostItem.Find(static_cast<int32_t>(kind));
    if (!owned || *owned < 1) {
        // The shop's extras page is not built yet; it would open on this boost's item.
        engine::Log::Info("The extras page opens on item " + std::to_string(GetIdItemByBoostID(kind)));
    } else {
        BoostEquip();
    }
    if (lbNameBoost) {
        lbNameBoost->SetText(GetNameByBoostID(kind));
    }
}

// Reverses BoostEquip: clears the used flag, returns one boost to the stock and empties the cell.
void BattleEquip::UpdateBoost(EquippedBoostControl* cell) {
    if (!cell || cell->boostItem == BoostItems::None) {
        return;
    }
    KvSystem* hub = KvSystem::instance();
    if (IsKindIndex(cell->boostItem)) {
        hub->curBoostItemUsed[static_cast<size_t>(cell->boostItem)] = false;
    }
    hub->AddBoostItems(cell->boostItem, 1);
    if (lbNameBoost) {
        lbNameBoost->SetText("");
    }
    // The kind is wiped only after the flag and the stock have been updated from it, and before
    // ResetBoost redraws the cell as empty.
    cell->boostItem = BoostItems::None;
    cell->ResetBoost();
    RefreshBoostPanel();
}

// Takes an item id, not a boost kind, and acts only if it belongs to the last clicked inventory
// cell and at least one is now owned. It then repeats that click.
void BattleEquip::AutoUseBoost(int id) {
    if (!curInvtBoostControl || id != GetIdItemByBoostID(curInvtBoostControl->boostItem)) {
        return;
    }
    const int32_t* owned =
        KvSystem::instance()->userData.inventoryBoostItem.Find(static_cast<int32_t>(curInvtBoostControl->boostItem));
    if (owned && *owned >= 1) {
        UpdateBoost(curInvtBoostControl.Get());
    }
}

// Returns the free equipped cell for a boost, or null when none is owned, the boost is already
// equipped, or its paired cell is missing or taken.
EquippedBoostControl* BattleEquip::GetCellCanEquipBoost(BoostItems kind) {
    if (!KvSystem::instance()->CheckHaveBoostItems(kind)) {
        return nullptr;
    }
    EquippedBoostControl* candidate = nullptr;
    const int cells = std::min(countEBoost, static_cast<int>(arrEBoostCtrl.size()));
    // The loop runs on after finding a candidate, because a cell still to come may already hold
    // this kind, which rules it out. Going from last to first leaves the lowest matching cell as
    // the result.
    for (int i = cells - 1; i >= 0; --i) {
        EquippedBoostControl* cell = arrEBoostCtrl[i].Get();
        if (!cell) {
            continue;
        }
        if (cell->boostItem == kind) {
            return nullptr;
        }
        // Equipped cell i takes only the kind of inventory cell i. If the boost sits in inventory
        // cell 2, only equipped cell 2 can receive it.
        const InventoryBoostControl* paired = i < static_cast<int>(arrIBoostCtrl.size()) ? arrIBoostCtrl[i].Get() : nullptr;
        if (cell->boostItem == BoostItems::None && paired && paired->boostItem == kind) {
            candidate = cell;
        }
    }
    return candidate;
}

void BattleEquip::BoostEquip() {
    if (!curInvtBoostControl) {
        return;
    }
    const BoostItems kind = curInvtBoostControl->boostItem;
    EquippedBoostControl* cell = GetCellCanEquipBoost(kind);
    KvSystem* hub = KvSystem::instance();
    // The cell is tested first so that no boost is taken from the stock when there is nowhere to
    // put it; if the subtraction fails, the cell stays empty.
    if (cell && hub->SubBoostItems(kind, 1)) {
        if (IsKindIndex(kind)) {
            hub->curBoostItemUsed[static_cast<size_t>(kind)] = true;
        }
        cell->boostItem = kind;
        cell->ResetBoost();
    }
    RefreshBoostPanel();
}

// Boost items are numbered from 10 by kind, so a kind of value 2 is item 12. Anything outside the
// range gives 0. AutoUseBoost compares against the same numbering.
int BattleEquip::GetIdItemByBoostID(BoostItems kind) {
    return IsKindIndex(kind) ? 10 + static_cast<int>(kind) : 0;
}

std::string BattleEquip::GetNameByBoostID(BoostItems kind) {
    // The shop's item table that names the boosts is not built yet: the boosts' own names.
    static const char* const kNames[] = {"Unlimited ammo", "No reload", "Damage +50%", "Fire rate +30%",
                                         "Double cash", "Double XP", "Double critical"};
    // The kind's value picks the name, so the list must stay in the order of BoostItems and gain
    // an entry with each new kind.
    return IsKindIndex(kind) ? KvUtil::GetString(std::string(kNames[static_cast<size_t>(kind)])) : "";
}

// Runs when a scene starts loading. Any scene but Map hides the screen; loading Map gets the
// boosts ready for a new choice.
void BattleEquip::LoadingSceneStart() {
    KvSystem* hub = KvSystem::instance();
    if (LoadingManager::instance()->GetLoadingScene() != SceneID::Map) {
        gameObject().SetActive(false);
        return;
    }
    hub->curBoostItemUsed.fill(false);
    for (int i = 0; i < countEBoost && i < static_cast<int>(arrEBoostCtrl.size()); ++i) {
        if (arrEBoostCtrl[i]) {
            // The cells are emptied without AddBoostItems, so boosts equipped earlier are spent
            // and do not go back to the stock.
            arrEBoostCtrl[i]->boostItem = BoostItems::None;
            arrEBoostCtrl[i]->ResetBoost();
        }
    }
    RefreshBoostPanel();
}

void BattleEquip::OnPlayClick() {
    KvSystem* hub = KvSystem::instance();
    if (StartBattleNotification* start = engine::FindObjectOfType<StartBattleNotification>()) {
        start->ShowMe();
    }
    // Reports each boost equipped for this battle. The flags are only read here; they stay set
    // until Map loads again.
    for (size_t i = 0; i < hub->curBoostItemUsed.size(); ++i) {
        if (!hub->curBoostItemUsed[i]) {
            continue;
        }
        if (hub->questManager) {
            // The quest counter gets the index plus one while tracking gets the plain index, so
            // flag 0 is reported as 1 and 0.
            hub->questManager->Counter(QuestType::UseBoostCount, static_cast<int32_t>(i) + 1);
        }
        if (hub->trackingManager) {
            hub->trackingManager->BoostItemEquiped(static_cast<int>(i));
        }
    }
}

// Nothing is redrawn here; the armour area follows when the hub raises ArmorItemChange.
void BattleEquip::OnRepairClick() { KvSystem::instance()->RepairCurrentArmor(); }

void BattleEquip::OnUpgradeClick() { KvSystem::instance()->UpgradeCurrentArmor(); }

void BattleEquip::OnSwitchGunClick() { KvSystem::instance()->SwitchItemsEquiped(); }

void BattleEquip::OnChangeGunClick() { engine::Log::Info("The weapon shop opens"); }

void BattleEquip::OnBuyAidClick() {
    // The map is hidden first, if there is one.
    if (GuiManager* gui = GuiManager::instance(); gui->mapGO) {
        gui->mapGO->SetActive(false);
    }
    engine::Log::Info("The item page opens");
}

void BattleEquip::OnBuyGreClick() { OnBuyAidClick(); }

void BattleEquip::OnCloseClick() { GuiManager::instance()->HideHide(&gameObject()); }

}  // namespace holdout
