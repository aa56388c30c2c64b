/*
 * Declares a controller that keeps the screen made in Init, which therefore has to run before
 * Show.
 */
#pragma once
// The timing-gift screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class ControlTimingGift;

class TimingGiftController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<ControlTimingGift> controlTimingGift;
};

}  // namespace holdout
