#pragma once
// The options screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class OptionController;

class OptionControllerController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;
    // Switches off the cloud buttons of the options screen, with their children.
    void HideSynBtn();

    engine::Ref<OptionController> optionController;
};

}  // namespace holdout
