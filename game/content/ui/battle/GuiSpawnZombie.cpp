// The zombie model quality dialog, until it is built: its root and its component.

#include "game/ui/battle/GuiSpawnZombieEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiSpawnZombie() { return StandInScreen<GuiSpawnZombieEvent>("GuiSpawnZombie"); }

}  // namespace holdout::content
