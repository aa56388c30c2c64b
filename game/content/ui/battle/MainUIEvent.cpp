// The battle interface, until it is built: its root and its component.

#include "game/ui/battle/MainUIEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildMainUIEvent() { return StandInScreen<MainUIEvent>("MainUIEvent"); }

}  // namespace holdout::content
