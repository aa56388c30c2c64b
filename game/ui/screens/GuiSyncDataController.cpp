/*
 * Makes the cloud sync screen and turns the positional parameters of an opening into a direction
 * and a start-menu flag.
 */
#include "game/ui/screens/GuiSyncDataController.h"

#include "engine/core/Log.h"
#include "game/ui/screens/GuiSyncDataEvent.h"

namespace holdout {

engine::GameObject* GuiSyncDataController::Init() {
    engine::Log::Info("GuiSyncDataEvent");
    guiSyncDataEvent = CreateScreen<GuiSyncDataEvent>();
    return GuiController::Init();
}

void GuiSyncDataController::Show(const GuiParams& params2) {
    // An opening without parameters means SaveData, not from the start menu; the kind travels as
    // an int and is cast back.
    const int kind = ParamOr(params2, 0, static_cast<int>(SaveLoadType::SaveData));
    guiSyncDataEvent->Show(static_cast<SaveLoadType>(kind), ParamOr(params2, 1, false));
}

}  // namespace holdout
