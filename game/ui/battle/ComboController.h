#pragma once
// The combo counter's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class Combo;

class ComboController : public GuiController {
public:
    engine::GameObject* Init() override;
    engine::Ref<Combo> combo;
};

}  // namespace holdout
