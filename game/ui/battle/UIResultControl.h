#pragma once
// The result screen's controller: the screen stays through the start of a map load and goes when it ends.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class ControlResult;

class UIResultControl : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<ControlResult> controlResult;
};

}  // namespace holdout
