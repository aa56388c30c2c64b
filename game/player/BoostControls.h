#pragma once
// The boost cells of the equipment screen: an inventory cell shows one boost kind and how many
// the player has; an equipped cell holds the boost taken into the next battle, or none.

#include "engine/core/GameObject.h"
#include "game/core/data/BoostItems.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

class BattleEquip;

// The sprite of a boost kind's picture.
std::string BoostSpriteName(BoostItems kind);

class InventoryBoostControl : public engine::Behaviour {
public:
    // Shows the count; the cell shows only while the player has the boost (or a shop sells it).
    void ResetBoost();
    // Hides the map's menu and asks the screen to choose or buy this boost.
    void OnClick();

    BoostItems boostItem = BoostItems::None;
    engine::Ref<BattleEquip> battleEquip;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UILabel> lbCount;
};

class EquippedBoostControl : public engine::Behaviour {
public:
    // The cell shows only while it holds a boost.
    void ResetBoost();
    // A cell holding a boost gives it back.
    void OnClick();

    BoostItems boostItem = BoostItems::None;
    engine::Ref<BattleEquip> battleEquip;
    engine::Ref<engine::UISprite> icon;
};

}  // namespace holdout
