/*
 * Builds the radar screen through CreateScreen, which throws when the template is missing.
 */
#include "game/ui/battle/RadaController.h"

#include "game/ui/battle/Rada.h"

namespace holdout {

engine::GameObject* RadaController::Init() {
    rada = CreateScreen<Rada>();
    return GuiController::Init();
}

}  // namespace holdout
