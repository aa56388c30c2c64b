// The skip-quest dialog, until it is built: its root and its component.

#include "game/ui/screens/GuiSkipQuestEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiSkipQuest() { return StandInScreen<GuiSkipQuestEvent>("GuiSkipQuest"); }

}  // namespace holdout::content
