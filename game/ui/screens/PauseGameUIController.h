/*
 * Declares how the pause screen is made, shown and hidden.
 */
#pragma once
// The pause screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class PauseGameUI;

class PauseGameUIController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    // Set by Init; empty until then. PauseGameUI::OnResumeClick closes the screen through this
    // controller.
    engine::Ref<PauseGameUI> pauseGameUI;
};

}  // namespace holdout
