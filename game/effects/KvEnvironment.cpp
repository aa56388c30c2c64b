/*
 * Draws one position for the current scene from the environment table and appends it to placed;
 * with no table, or no place returned for the scene, the list stays as it was.
 */
#include "game/effects/KvEnvironment.h"

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void KvEnvironment::CreateEnvironment() {
    ConfigEnvironmentPosition* places = ConfigManager::instance().configEnvironmentPosition.get();
    if (!places) {
        return;
    }
    const auto scene = static_cast<uint16_t>(KvSystem::instance()->curSceneID);
    if (const ConfigEnvironmentPositionRecord* place = places->GetRadomPosition(scene)) {
        placed.push_back(place->position);
    }
}

}  // namespace holdout
