// The combo counter (the map's panel switcher spares "Combo(Clone)"), until it is built: its root and its component.

#include "game/ui/battle/Combo.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildCombo() { return StandInScreen<Combo>("Combo"); }

}  // namespace holdout::content
