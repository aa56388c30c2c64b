// The cloud synchronisation screen, until it is built: its root and its component.

#include "game/ui/screens/GuiSyncDataEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiSyncData() { return StandInScreen<GuiSyncDataEvent>("GuiSyncData"); }

}  // namespace holdout::content
