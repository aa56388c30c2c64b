/*
 * Creates the viewer and passes it listIFZB on each show. Hide closes the base controller before
 * the viewer, and CheckPreview only asks whether that list has entries.
 */
#include "game/ui/screens/UiZombie3DController.h"

#include "game/ui/screens/UiZombie3D.h"

namespace holdout {

engine::GameObject* UiZombie3DController::Init() {
    uiZombie3D = CreateScreen<UiZombie3D>();
    return GuiController::Init();
}

void UiZombie3DController::Show(const GuiParams&) { uiZombie3D->Show(listIFZB); }

void UiZombie3DController::Hide(const GuiParams& params2) {
    GuiController::Hide(params2);
    uiZombie3D->Hide();
}

bool UiZombie3DController::CheckPreview() { return !listIFZB.empty(); }

}  // namespace holdout
