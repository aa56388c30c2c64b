/*
 * Declares the controller that creates the banner's screen in Init and keeps the reference Show
 * works through, so Init must run first.
 */
#pragma once
// The wave-completed banner's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GuiWaveCompletedEvent;

class GuiWaveCompletedController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<GuiWaveCompletedEvent> guiEvent;
};

}  // namespace holdout
