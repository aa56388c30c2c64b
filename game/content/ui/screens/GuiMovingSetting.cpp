// The movement settings test dialog, until it is built: its root and its component.

#include "game/ui/screens/GuiMovingSettingEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiMovingSetting() { return StandInScreen<GuiMovingSettingEvent>("GuiMovingSetting"); }

}  // namespace holdout::content
