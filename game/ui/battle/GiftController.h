#pragma once
// The gift display's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class Gift;

class GiftController : public GuiController {
public:
    engine::GameObject* Init() override;
    engine::Ref<Gift> gift;
};

}  // namespace holdout
