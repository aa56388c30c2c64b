// The options screen, until it is built: its root and its component.

#include "game/ui/screens/OptionController.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildOptionController() { return StandInScreen<OptionController>("OptionController"); }

}  // namespace holdout::content
