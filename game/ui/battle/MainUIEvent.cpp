#include "game/ui/battle/MainUIEvent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"

namespace holdout {

void MainUIEvent::UpdateTaget() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || hub->curSceneID == SceneID::Map || !hub->player || !hub->player->gun) {
        return;
    }
    const GunController& gun = *hub->player->gun;
    const float size = gun.curRadius * 5.0f;
    if (std::isnan(size)) {
        engine::Log::Error("Wrong calculation !!! " + engine::text::FormatFloat(gun.curAccuracy) + " : " +
                           std::to_string(gun.minAccuracy) + " : " + std::to_string(gun.maxAccuracy) + " : " +
                           engine::text::FormatFloat(gun.curRadius));
        return;
    }
    targetSize = size;
}

}  // namespace holdout
