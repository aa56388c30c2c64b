// The test screen that switches scene parts, until it is built: its root and its component.

#include "game/ui/screens/UIShowHideModel.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildUIShowHideModel() { return StandInScreen<UIShowHideModel>("UIShowHideModel"); }

}  // namespace holdout::content
