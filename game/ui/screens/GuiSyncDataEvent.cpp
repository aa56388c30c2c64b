#include "game/ui/screens/GuiSyncDataEvent.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

void GuiSyncDataEvent::Show(SaveLoadType /*type*/, bool fromStartMenu) {
    if (fromStartMenu && KvSystem::IsInstanceValid()) {
        KvSystem::instance()->OnCheckSaveGameComplete(static_cast<int>(CheckSaveLoadResult::FAILED));
    }
}

}  // namespace holdout
