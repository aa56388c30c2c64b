#pragma once
// The radar's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class Rada;

class RadaController : public GuiController {
public:
    engine::GameObject* Init() override;
    engine::Ref<Rada> rada;
};

}  // namespace holdout
