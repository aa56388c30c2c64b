// The wave-completed banner, until it is built: its root and its component.

#include "game/ui/battle/GuiWaveCompletedEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiWaveCompleted() { return StandInScreen<GuiWaveCompletedEvent>("GuiWaveCompleted"); }

}  // namespace holdout::content
