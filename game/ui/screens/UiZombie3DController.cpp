#include "game/ui/screens/UiZombie3DController.h"

namespace holdout {

bool UiZombie3DController::CheckPreview() { return false; }

}  // namespace holdout
