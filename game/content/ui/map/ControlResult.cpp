// The result screen, until it is built: its root and its component.

#include "game/ui/map/ControlResult.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildControlResult() { return StandInScreen<ControlResult>("ControlResult"); }

}  // namespace holdout::content
