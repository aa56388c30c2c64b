/*
 * Makes the movement settings dialog on Init and allows it to show only while the hub's cheat flag
 * is on.
 */
#include "game/ui/screens/GuiMovingSettingController.h"

#include "engine/core/Log.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/screens/GuiMovingSettingEvent.h"

namespace holdout {

engine::GameObject* GuiMovingSettingController::Init() {
    engine::Log::Info("GuiMovingSettingController");
    guiEvent = CreateScreen<GuiMovingSettingEvent>();
    return GuiController::Init();
}

// Without a hub the answer is false, so the flag is read only after the pointer test.
bool GuiMovingSettingController::CanShow() const {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->isUseCheat;
}

}  // namespace holdout
