#pragma once
// The battle interface's controller: it shows and hides by turning the screen, not by scale.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class MainUIEvent;

class MainUIController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<MainUIEvent> mainUIEvent;
};

}  // namespace holdout
