// The revive screen, until it is built: its root and its component.

#include "game/ui/screens/ReviveUI.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildReviveUI() { return StandInScreen<ReviveUI>("ReviveUI"); }

}  // namespace holdout::content
