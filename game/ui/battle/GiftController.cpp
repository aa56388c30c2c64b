/*
 * Creates the gift screen, then lets the base class finish the set-up.
 */
#include "game/ui/battle/GiftController.h"

#include "game/progression/rewards/Gift.h"

namespace holdout {

engine::GameObject* GiftController::Init() {
    gift = CreateScreen<Gift>();
    return GuiController::Init();
}

}  // namespace holdout
