/*
 * Gathers a battle place's wall volumes under the zombie pool and removes them when the next scene
 * starts loading. InitMe fills the list and subscribes to that event; LoadingSceneStart
 * unsubscribes and destroys the group. Both then have the pool rebuild its collider cache.
 */
#include "game/enemies/FastColliderWallGroup.h"

#include "game/core/framework/FastCollider.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

namespace {

ZombiePoolManager* HubPool() {
    KvSystem* hub = KvSystem::FindInstance();
    return hub ? hub->zombilePool.Get() : nullptr;
}

}  // namespace

void FastColliderWallGroup::InitMe() {
    // The scene's group is the one the pool reads.
    FindInstance();
    ZombiePoolManager* pool = HubPool();
    if (pool) {
        transform().SetParent(&pool->transform());
    }
    fastcollider.clear();
    for (FastCollider* wall : gameObject().GetComponentsInChildren<FastCollider>()) {
        wall->isWall = true;
        fastcollider.emplace_back(wall);
    }
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        // Removed before it is added, so a repeated InitMe leaves a single subscription.
        loading->LoadingSceneStart.Remove(this, &FastColliderWallGroup::LoadingSceneStart);
        loading->LoadingSceneStart.Add(this, &FastColliderWallGroup::LoadingSceneStart);
    }
    if (pool) {
        pool->CacheActiveColliders();
    }
}

void FastColliderWallGroup::LoadingSceneStart() {
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneStart.Remove(this, &FastColliderWallGroup::LoadingSceneStart);
    }
    // The pool is fetched first because this object is gone after DestroyImmediate; from there on
    // only the local pointer may be used. The cache is rebuilt last, when the walls no longer
    // exist.
    ZombiePoolManager* pool = HubPool();
    engine::Object::DestroyImmediate(&gameObject());
    if (pool) {
        pool->CacheActiveColliders();
    }
}

}  // namespace holdout
