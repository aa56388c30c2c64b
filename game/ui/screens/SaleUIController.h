#pragma once
// The sale dialog's controller: the weapon on sale.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class SaleUI;

class SaleUIController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<SaleUI> saleUI;
};

}  // namespace holdout
