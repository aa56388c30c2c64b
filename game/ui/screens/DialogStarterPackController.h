/*
 * Declares a controller that overrides creation, showing and hiding, and keeps the dialog from
 * Init for the other two calls.
 */
#pragma once
// The starter-pack dialog's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class DialogStarterPack;

class DialogStarterPackController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<DialogStarterPack> dialogStarterPack;
};

}  // namespace holdout
