// The comparison of local and cloud progress, until it is built: its root and its component.

#include "game/ui/screens/CompareDataEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildCompareDataEvent() { return StandInScreen<CompareDataEvent>("CompareDataEvent"); }

}  // namespace holdout::content
