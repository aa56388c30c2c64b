#pragma once
// The controller of the test screen that switches scene parts on and off.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class UIShowHideModel;

class UIShowHideModelControl : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    // A test screen: it overwrites the player's figures, so it shows only with cheats on.
    bool CanShow() const override;
    engine::Ref<engine::GameObject> goScene;
    engine::Ref<engine::GameObject> goFence;
    engine::Ref<engine::GameObject> goGun;
    engine::Ref<engine::GameObject> goAllZombie;

    engine::Ref<UIShowHideModel> uiShowHideModel;
};

}  // namespace holdout
