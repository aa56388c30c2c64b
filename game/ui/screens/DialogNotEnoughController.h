#pragma once
// The not-enough-money dialog's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class DialogNotEnough;

class DialogNotEnoughController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;
    // While the dialog is open.
    bool isShowing = false;

    engine::Ref<DialogNotEnough> dialogNotEnough;
};

}  // namespace holdout
