// The gift display, until it is built: its root and its component.

#include "game/progression/rewards/Gift.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGift() { return StandInScreen<Gift>("Gift"); }

}  // namespace holdout::content
