#include "game/enemies/ZombieEffect.h"

#include "engine/core/GameObject.h"
#include "game/config/tables/EffectID.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"

namespace holdout {

void ZombieEffect::PlayEffectZombiePartDead(const engine::Vector3& position) {
    engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(KvUtil::GetPathEffByID(EffectID::ZombiePartDead));
    if (effect) {
        effect->transform().SetPosition(position);
    }
}

}  // namespace holdout
