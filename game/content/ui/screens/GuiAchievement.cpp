// The achievement screen (the tutorial finds it as "0GuiAchievement(Clone)"), until it is built: its root and its component.

#include "game/ui/screens/GuiAchievementEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiAchievement() { return StandInScreen<GuiAchievementEvent>("0GuiAchievement"); }

}  // namespace holdout::content
