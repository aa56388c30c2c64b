/*
 * Counts the show, then closes the viewer through its controller before reporting to
 * LoadingManager; the list passed in is not read.
 */
#include "game/ui/screens/UiZombie3D.h"

#include "game/ui/framework/GuiManager.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/screens/UiZombie3DController.h"

namespace holdout {

void UiZombie3D::Show(const std::vector<PreviewZBInfo>&) {
    ++shows;
    GuiManager::instance()->Hide(GuiManager::instance()->uiZombie3DController.Get());
    LoadingManager::instance()->IsReadyPlay2();
}

}  // namespace holdout
