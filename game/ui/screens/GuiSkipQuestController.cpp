/*
 * Makes the skip-quest dialog, hands it the quest it is opened for and announces its closing.
 */
#include "game/ui/screens/GuiSkipQuestController.h"

#include "game/ui/screens/GuiSkipQuestEvent.h"

namespace holdout {

engine::GameObject* GuiSkipQuestController::Init() {
    guiSkipQuestEvent = CreateScreen<GuiSkipQuestEvent>();
    return GuiController::Init();
}

// Parameters go by position: quest id, then the achievement flag; missing ones become 0 and false.
// Init must have run.
void GuiSkipQuestController::Show(const GuiParams& params2) {
    guiSkipQuestEvent->Show(ParamOr(params2, 0, 0), ParamOr(params2, 1, false));
}

void GuiSkipQuestController::Hide(const GuiParams& params2) {
    // Listeners hear of the closing while the dialog's object has not yet been switched off here.
    guiSkipQuestEvent->OnClosed.Raise();
    if (guiObject) {
        guiObject->SetActive(false);
    }
    GuiController::Hide(params2);
}

}  // namespace holdout
