/*
 * Ties a ReviveUI to the GUI framework; Init creates it, so Init has to run before Show or Hide.
 */
#pragma once
// The revive screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class ReviveUI;

class ReviveUIController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<ReviveUI> reviveUI;
};

}  // namespace holdout
