/*
 * Creates the daily-bonus screen and forwards showing and hiding to it.
 */
#include "game/ui/screens/DailyBonusGuiController.h"

#include "game/ui/screens/DailyBonusGui.h"

namespace holdout {

engine::GameObject* DailyBonusGuiController::Init() {
    dailyBonusGui = CreateScreen<DailyBonusGui>();
    dailyBonusGui->Init();
    // Scale and active state are set after the screen's own Init, so preparation happens before it
    // is switched off.
    guiObject->transform().SetLocalScale(engine::Vector3::zero());
    guiObject->SetActive(false);
    return GuiController::Init();
}

void DailyBonusGuiController::Show(const GuiParams&) {
    dailyBonusGui->Show();
}

void DailyBonusGuiController::Hide(const GuiParams& params2) {
    GuiController::Hide(params2);
    dailyBonusGui->HideMe();
}

}  // namespace holdout
