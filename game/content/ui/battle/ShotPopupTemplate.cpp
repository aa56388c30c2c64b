// The shot pop-ups, until it is built: its root and its component.

#include "game/ui/battle/ShotPopup.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildShotPopup() { return StandInScreen<ShotPopup>("ShotPopup"); }

}  // namespace holdout::content
