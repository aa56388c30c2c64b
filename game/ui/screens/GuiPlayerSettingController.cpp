/*
 * Makes the player settings dialog on Init and allows it to show only while the hub's cheat flag
 * is on.
 */
#include "game/ui/screens/GuiPlayerSettingController.h"

#include "engine/core/Log.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/screens/GuiPlayerSettingEvent.h"

namespace holdout {

engine::GameObject* GuiPlayerSettingController::Init() {
    engine::Log::Info("GuiPlayerSettingController");
    guiEvent = CreateScreen<GuiPlayerSettingEvent>();
    return GuiController::Init();
}

// FindInstance may give null; the test before the flag turns that into a refusal.
bool GuiPlayerSettingController::CanShow() const {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->isUseCheat;
}

}  // namespace holdout
