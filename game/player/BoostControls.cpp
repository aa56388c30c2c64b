/*
 * Draws the boost cells and passes their clicks on. ResetBoost derives a cell's picture and
 * visibility from its boostItem, so it has to run again after that value or the owned count
 * changes. A click hands the cell itself to BattleEquip::UpdateBoost, which takes both kinds of
 * cell.
 */
#include "game/player/BoostControls.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/BattleEquip.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

std::string BoostSpriteName(BoostItems kind) {
    // Indexed by the enum's numeric value, so a new kind needs its sprite at the matching
    // position. A value below 0, or from Count upwards, gives "Empty".
    static const char* const kSprites[] = {"InfiBullet", "NoReload", "50Dam", "30Firerate",
                                           "DoubleCash", "DoubleXP", "DoubleFatal"};
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(BoostItems::Count) ? kSprites[index] : "Empty";
}

void InventoryBoostControl::ResetBoost() {
    if (icon) {
        icon->SetSpriteName(BoostSpriteName(boostItem));
    }
    // A kind without an entry in the record counts as 0, the same as one used up.
    const int32_t* owned = KvSystem::instance()->userData.inventoryBoostItem.Find(static_cast<int32_t>(boostItem));
    const int count = owned ? *owned : 0;
    if (lbCount) {
        lbCount->SetText(std::to_string(count));
    }
    // A boost the player has none of could only be bought, in the shop.
    gameObject().SetActive(BuiltActions::shop || count >= 1);
}

void InventoryBoostControl::OnClick() {
    engine::PlayerPrefs::SetInt("spYellow", 0);
    if (GuiManager* gui = GuiManager::instance(); gui->mapGO) {
        gui->mapGO->SetActive(false);
    }
    if (battleEquip) {
        battleEquip->UpdateBoost(this);
    }
}

void EquippedBoostControl::ResetBoost() {
    if (icon) {
        icon->SetSpriteName(BoostSpriteName(boostItem));
    }
    // An empty cell has nothing to give back.
    gameObject().SetActive(boostItem != BoostItems::None);
}

void EquippedBoostControl::OnClick() {
    if (battleEquip && boostItem != BoostItems::None) {
        battleEquip->UpdateBoost(this);
    }
}

}  // namespace holdout
