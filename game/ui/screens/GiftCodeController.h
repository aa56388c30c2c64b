/*
 * Declares a controller whose Show uses the screen reference that Init fills, so Init comes first.
 */
#pragma once
// The gift-code screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GiftCodeEvent;

class GiftCodeController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<GiftCodeEvent> giftCodeEvent;
};

}  // namespace holdout
