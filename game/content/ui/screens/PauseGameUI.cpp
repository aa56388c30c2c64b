// The pause screen, until it is built: its root and its component.

#include "game/ui/screens/PauseGameUI.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildPauseGameUI() { return StandInScreen<PauseGameUI>("PauseGameUI"); }

}  // namespace holdout::content
