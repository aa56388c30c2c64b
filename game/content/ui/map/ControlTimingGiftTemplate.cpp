// The timing-gift screen, until it is built: its root and its component.

#include "game/ui/map/ControlTimingGift.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildControlTimingGift() { return StandInScreen<ControlTimingGift>("ControlTimingGift"); }

}  // namespace holdout::content
