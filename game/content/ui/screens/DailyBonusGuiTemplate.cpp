// The daily-bonus screen, until it is built: its root and its component.

#include "game/ui/screens/DailyBonusGui.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildDailyBonusGui() { return StandInScreen<DailyBonusGui>("DailyBonusGui"); }

}  // namespace holdout::content
