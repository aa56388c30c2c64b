// The starter-pack dialog, until it is built: its root and its component.

#include "game/ui/screens/DialogStarterPack.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildDialogStarterPack() { return StandInScreen<DialogStarterPack>("DialogStarterPack"); }

}  // namespace holdout::content
