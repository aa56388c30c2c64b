/*
 * Creates the quality dialog's screen and allows it to show only while a hub exists with cheats
 * on. Show and Hide are empty overrides, so calling them never reaches the base class.
 */
#include "game/ui/battle/GuiSpawnZombieController.h"

#include "engine/core/Log.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/battle/GuiSpawnZombieEvent.h"

namespace holdout {

engine::GameObject* GuiSpawnZombieController::Init() {
    engine::Log::Info("GuiSpawnZombieController");
    guiEvent = CreateScreen<GuiSpawnZombieEvent>();
    return GuiController::Init();
}

void GuiSpawnZombieController::Show(const GuiParams&) {}

void GuiSpawnZombieController::Hide(const GuiParams&) {}

bool GuiSpawnZombieController::CanShow() const {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->isUseCheat;
}

}  // namespace holdout
