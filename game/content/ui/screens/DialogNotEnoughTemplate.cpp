// The not-enough-money dialog, until it is built: its root and its component.

#include "game/ui/screens/DialogNotEnough.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildDialogNotEnough() { return StandInScreen<DialogNotEnough>("DialogNotEnough"); }

}  // namespace holdout::content
