/*
 * Creates the combo screen before the base class finishes the set-up.
 */
#include "game/ui/battle/ComboController.h"

#include "game/ui/battle/Combo.h"

namespace holdout {

engine::GameObject* ComboController::Init() {
    combo = CreateScreen<Combo>();
    return GuiController::Init();
}

}  // namespace holdout
