// The radar, until it is built: its root and its component.

#include "game/ui/battle/Rada.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildRada() { return StandInScreen<Rada>("Rada"); }

}  // namespace holdout::content
