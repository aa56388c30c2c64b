/*
 * Creates the achievement screen and forwards Show to it.
 */
#include "game/ui/screens/GuiAchievementEventController.h"

#include "game/ui/screens/GuiAchievementEvent.h"

namespace holdout {

engine::GameObject* GuiAchievementEventController::Init() {
    guiAchievementEvent = CreateScreen<GuiAchievementEvent>();
    return GuiController::Init();
}

void GuiAchievementEventController::Show(const GuiParams&) {
    guiAchievementEvent->Show();
}

// The empty override keeps the base Hide from running, so hiding through this controller changes
// nothing.
void GuiAchievementEventController::Hide(const GuiParams&) {}

}  // namespace holdout
