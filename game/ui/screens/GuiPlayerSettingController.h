#pragma once
// The controller of the test dialog of the player's settings.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GuiPlayerSettingEvent;

class GuiPlayerSettingController : public GuiController {
public:
    engine::GameObject* Init() override;
    // A test screen: it overwrites the player's figures, so it shows only with cheats on.
    bool CanShow() const override;

    engine::Ref<GuiPlayerSettingEvent> guiEvent;
};

}  // namespace holdout
