// The player settings test dialog, until it is built: its root and its component.

#include "game/ui/screens/GuiPlayerSettingEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiPlayerSetting() { return StandInScreen<GuiPlayerSettingEvent>("GuiPlayerSetting"); }

}  // namespace holdout::content
