/*
 * Creates the gift-code screen at a fixed position; Show goes to the screen alone, after Init has
 * stored it.
 */
#include "game/ui/screens/GiftCodeController.h"

#include "game/ui/screens/GiftCodeEvent.h"

namespace holdout {

engine::GameObject* GiftCodeController::Init() {
    giftCodeEvent = CreateScreen<GiftCodeEvent>();
    PlaceAt({0.0f, 1000.0f, -1.753647f});
    return GuiController::Init();
}

void GiftCodeController::Show(const GuiParams&) {
    giftCodeEvent->ShowMe();
}

}  // namespace holdout
