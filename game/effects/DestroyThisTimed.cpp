/*
 * Runs one of two timers, chosen by `outControl`: a delay started on each activation, or a
 * deadline polled every frame. Both return the object to the effect pool, or destroy it when no
 * pool exists.
 */
#include "game/effects/DestroyThisTimed.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"

namespace holdout {

void DestroyThisTimed::OnEnable() {
    if (outControl) {
        return;
    }
    if (engine::PoolManager::Get(EffectPoolManager::kPoolName)) {
        EffectPoolManager::instance()->DeSpawnEffByTime(&gameObject(), destroyTime);
    } else {
        engine::Object::Destroy(&gameObject(), destroyTime);
    }
}

void DestroyThisTimed::Update() {
    if (!outControl) {
        return;
    }
    // The difference is taken in 32 bits, as the owner's times are.
    const auto late = static_cast<int32_t>(KvUtil::GetNumberOfMiliSecondsFromMilestone() - timeDestroy);
    // Strictly later: at the exact deadline the difference is 0 and the object stays one more
    // frame.
    if (late > 0) {
        GiveBack();
    }
}

void DestroyThisTimed::GiveBack() {
    engine::Pool* pool = engine::PoolManager::Get(EffectPoolManager::kPoolName);
    if (!pool) {
        engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    // Reparented first, so the pooled object does not stay under its last user's parent.
    gameObject().transform().SetParent(&pool->transform());
    EffectPoolManager::instance()->DeSpawnEff(&gameObject());
}

}  // namespace holdout
