// The replay dialog, until it is built: its root and its component.

#include "game/ui/battle/UIReplay.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildUIReplay() { return StandInScreen<UIReplay>("UIReplay"); }

}  // namespace holdout::content
