/*
 * Ties the pop-up screen to the screen manager, which runs Init before the first Show so that
 * shotPopup is set.
 */
#pragma once
// The shot pop-ups' controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class ShotPopup;

class ShotPopupController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<ShotPopup> shotPopup;
};

}  // namespace holdout
