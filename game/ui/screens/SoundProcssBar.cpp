#include "game/ui/screens/SoundProcssBar.h"

#include "engine/core/Time.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEff.h"
#include "game/effects/SoundManager.h"

namespace holdout {

void SoundProcssBar::Update() {
    if (!checkSliding) {
        return;
    }
    // The real frame time: the options screen also opens over a paused battle.
    countTime += engine::Time::unscaledDeltaTime();
    if (countTime > soundLenghtTime) {
        const ConfigEff* effects = ConfigManager::instance().configEff.get();
        if (effects) {
            SoundManager::instance()->PlayAudio2D(effects->GetPathByName(static_cast<int32_t>(soundName)));
        }
        countTime = 0.0f;
        checkSliding = false;
    }
}

}  // namespace holdout
