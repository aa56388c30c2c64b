/*
 * Creates the effect pool, the sound manager and the effect pool manager, each behind its own
 * check, so a repeated call adds only what is missing. The pool is made first and so exists before
 * the manager's component is added.
 */
#include "game/content/effects/EffectManagers.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"

namespace holdout::content {

void BuildEffectManagers() {
    // Made once: a later load of the splash finds them kept.
    if (!engine::PoolManager::Get(EffectPoolManager::kPoolName)) {
        engine::GameObject* pool = engine::GameObject::Create(EffectPoolManager::kPoolName);
        // Registered under the same name that the check above looks up.
        engine::PoolManager::Create(EffectPoolManager::kPoolName, pool);
        engine::DontDestroyOnLoad(pool);
    }
    if (!SoundManager::FindInstance()) {
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    if (!EffectPoolManager::FindInstance()) {
        engine::GameObject::Create("EffectPoolManager")->AddComponent<EffectPoolManager>();
    }
}

}  // namespace holdout::content
