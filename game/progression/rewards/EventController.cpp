/*
 * Passes the tables' question to the event screen; without a screen manager or event screen the
 * answer is false.
 */
#include "game/progression/rewards/EventController.h"

#include "game/ui/framework/GuiManager.h"

namespace holdout {

bool EventController::RunningEventDropsItem() {
    if (!GuiManager::IsInstanceValid()) {
        return false;
    }
    const engine::Ref<EventController>& events = GuiManager::instance()->eventController;
    return events && events->DropEventItem();
}

}  // namespace holdout
