/*
 * Records each opening of the sync screen and, for the start menu alone, answers at once through
 * the hub.
 */
#include "game/ui/screens/GuiSyncDataEvent.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

void GuiSyncDataEvent::Show(SaveLoadType kind, bool fromMainMenu) {
    lastKind = kind;
    lastFromMainMenu = fromMainMenu;
    ++shows;
    // The start menu waits for a result; without a valid hub there is nobody to tell.
    if (fromMainMenu && KvSystem::IsInstanceValid()) {
        KvSystem::instance()->OnCheckSaveGameComplete(static_cast<int>(CheckSaveLoadResult::FAILED));
    }
}

}  // namespace holdout
