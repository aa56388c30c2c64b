/*
 * Creates the timing-gift screen and prepares it before the base Init runs; Show relies on the
 * reference Init stored.
 */
#include "game/ui/map/TimingGiftController.h"

#include "game/ui/map/ControlTimingGift.h"

namespace holdout {

engine::GameObject* TimingGiftController::Init() {
    controlTimingGift = CreateScreen<ControlTimingGift>();
    controlTimingGift->Init();
    return GuiController::Init();
}

void TimingGiftController::Show(const GuiParams&) {
    controlTimingGift->ShowTimingGift();
}

}  // namespace holdout
