/*
 * Creates the sale dialog and hands it the weapon from the show parameters, with 0 as the
 * fallback.
 */
#include "game/ui/screens/SaleUIController.h"

#include "game/ui/screens/SaleUI.h"

namespace holdout {

engine::GameObject* SaleUIController::Init() {
    saleUI = CreateScreen<SaleUI>();
    return GuiController::Init();
}

void SaleUIController::Show(const GuiParams& params2) {
    saleUI->ShowSale(ParamOr(params2, 0, 0));
}

}  // namespace holdout
