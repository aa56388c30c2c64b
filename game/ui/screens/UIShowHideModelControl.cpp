/*
 * Creates the test screen and counts its shows through it. The four scene parts are handed over
 * once, in Init, so they must be set before it runs.
 */
#include "game/ui/screens/UIShowHideModelControl.h"

#include "engine/core/Log.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/screens/UIShowHideModel.h"

namespace holdout {

engine::GameObject* UIShowHideModelControl::Init() {
    engine::Log::Info("UIShowHideModelControl");
    uiShowHideModel = CreateScreen<UIShowHideModel>();
    uiShowHideModel->goScene = goScene;
    uiShowHideModel->goFence = goFence;
    uiShowHideModel->goGun = goGun;
    uiShowHideModel->goAllZombie = goAllZombie;
    return GuiController::Init();
}

void UIShowHideModelControl::Show(const GuiParams&) {
    uiShowHideModel->Show();
}

bool UIShowHideModelControl::CanShow() const {
    // Without a hub the answer is no, just as with cheats off.
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->isUseCheat;
}

}  // namespace holdout
