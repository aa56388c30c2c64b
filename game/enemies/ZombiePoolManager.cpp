/*
 * Loads zombie templates into one slot per kind, spawns copies through a named pool and keeps the
 * lists that battle code reads. Spawn takes a template and an instance from the pool, and lists in
 * zombiesSpawned just the zombies it initialises. That list feeds both the collider caches and the
 * lightning chain, whereas Zombies() asks the pool itself. The removal methods renew the collider
 * caches; Spawn does not, so a new zombie's volumes are missing from them until
 * CacheActiveColliders runs again.
 */
#include "game/enemies/ZombiePoolManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/FastCollider.h"
#include "game/effects/KvEnvironment.h"
#include "game/enemies/FastColliderWallGroup.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePartDetectOnHit.h"

namespace holdout {

using engine::GameObject;

namespace {

// Guards the fixed-size template array, since kinds arrive as plain ints or enum values that may
// lie outside it.
bool IsKindSlot(int kind) { return kind >= 0 && kind < ZombiePoolManager::kKindSlots; }

// Without a Gameplay instance the answer is 0 for every kind: a checked load then loads nothing,
// and ClearZombiePrefabs drops every template.
int AllowedInBattle(int kind) {
    return Gameplay::IsInstanceValid() ? Gameplay::instance()->MaxZombieSpawnInBattle(kind) : 0;
}

void AppendLive(std::vector<engine::Ref<FastCollider>>& list, const std::vector<engine::Ref<FastCollider>>& from) {
    for (const engine::Ref<FastCollider>& collider : from) {
        if (collider) {
            list.push_back(collider);
        }
    }
}

}  // namespace

std::string_view ZombiePoolManager::TemplatePath(ZombieModel model) { return ZombieKinds::Of(model).templatePath; }

void ZombiePoolManager::Start() {
    zombiesSpawned.clear();
    if (!engine::PoolManager::Get(kPoolName)) {
        engine::Log::Warning("ZombiePools not found");
    }
    ZombiePool();
}

// Finds the pool on first use and again whenever the kept reference is empty. An existing pool of
// that name is preferred; otherwise one is created under this object.
engine::Pool* ZombiePoolManager::ZombiePool() {
    if (!pool) {
        engine::Pool* found = engine::PoolManager::Get(kPoolName);
        pool = found ? found : engine::PoolManager::Create(kPoolName, &gameObject());
    }
    return pool.Get();
}

void ZombiePoolManager::LoadZombiePrefabs(bool checkAvailable) {
    for (const ZombieKind& kind : ZombieKinds::All()) {
        if (!kind.templatePath.empty()) {
            LoadZombiePrefab(kind.model, kind.templatePath, checkAvailable);
        }
    }
}

void ZombiePoolManager::LoadZombiePrefab(ZombieModel model, std::string_view path, bool checkAvailable) {
    const int kind = static_cast<int>(model);
    // A filled slot is kept, so calling this again for a loaded kind costs nothing and leaves its
    // template alone.
    if (!IsKindSlot(kind) || zombiePrefabs[static_cast<size_t>(kind)]) {
        return;
    }
    if (checkAvailable && AllowedInBattle(kind) < 1) {
        return;
    }
    ZombieKinds::RegisterStandIn(ZombieKinds::Of(model), path);
    GameObject* loaded = engine::Templates::LoadTemplate(path);
    if (!loaded) {
        return;
    }
    // Done on the template itself, before any copy is spawned from it.
    if (ZombieBase* zombie = loaded->GetComponent<ZombieBase>()) {
        zombie->InitMeshes();
    }
    loaded->transform().SetPosition(kTemplatePlace);
    zombiePrefabs[static_cast<size_t>(kind)] = loaded;
}

void ZombiePoolManager::ClearZombiePrefabs() {
    for (int kind = 0; kind < kKindSlots; ++kind) {
        engine::Ref<GameObject>& slot = zombiePrefabs[static_cast<size_t>(kind)];
        if (slot && AllowedInBattle(kind) == 0) {
            engine::Object::DestroyImmediate(slot.Get());
            // Emptying the slot lets a later LoadZombiePrefab load the kind again.
            slot.Reset();
        }
    }
}

bool ZombiePoolManager::HasTemplate(ZombieModel model) const { return Template(model) != nullptr; }

GameObject* ZombiePoolManager::Template(ZombieModel model) const {
    const int kind = static_cast<int>(model);
    return IsKindSlot(kind) ? zombiePrefabs[static_cast<size_t>(kind)].Get() : nullptr;
}

GameObject* ZombiePoolManager::SpawnZombieType(int kind, int zombieId, const engine::Vector3& position,
                                                bool initialise, float healthBias) {
    return Spawn(kind, zombieId, position, initialise, healthBias, true);
}

GameObject* ZombiePoolManager::CacheZombieType(int kind, int zombieId, const engine::Vector3& position,
                                                bool initialise, float healthBias) {
    return Spawn(kind, zombieId, position, initialise, healthBias, false);
}

// Shared by SpawnZombieType and CacheZombieType, which differ only in activate. Returns null when
// the kind is out of range, has no template, or the pool gives no instance.
GameObject* ZombiePoolManager::Spawn(int kind, int zombieId, const engine::Vector3& position, bool initialise,
                                     float healthBias, bool activate) {
    GameObject* source = Template(static_cast<ZombieModel>(kind));
    if (!source) {
        return nullptr;
    }
    GameObject* instance = ZombiePool()->Spawn(source, position, engine::Quaternion::identity());
    if (!instance) {
        return nullptr;
    }
    if (activate && !instance->activeSelf()) {
        instance->SetActive(true);
    }
    ZombieBase* zombie = instance->GetComponent<ZombieBase>();
    // Set even without initialise, so a cached zombie knows its manager too.
    if (zombie) {
        zombie->ownerPool = this;
    }
    // A zombie spawned without initialise stays out of zombiesSpawned, so neither the collider
    // caches nor the lightning chain see it, though Zombies() does.
    if (initialise && zombie) {
        zombie->Init(zombieId, healthBias);
        zombiesSpawned.emplace_back(zombie);
    }
    return instance;
}

void ZombiePoolManager::DeSpawnZombie(GameObject* zombie) {
    engine::Pool* zombies = ZombiePool();
    // An object the pool does not have out is left alone, so a second call for the same zombie
    // only renews the caches.
    if (zombie && zombies->IsSpawned(zombie)) {
        zombies->Despawn(zombie, false);
        const ZombieBase* base = zombie->GetComponent<ZombieBase>();
        std::erase_if(zombiesSpawned, [base](const engine::Ref<ZombieBase>& entry) { return entry.Get() == base; });
    }
    CacheActiveColliders();
}

void ZombiePoolManager::CacheActiveColliders() {
    zombieFastColliders.clear();
    for (const engine::Ref<ZombieBase>& zombie : zombiesSpawned) {
        // A listed zombie that is inactive, itself or through a parent, adds no volumes, so shots
        // tested against the cache cannot hit it.
        if (zombie && zombie->gameObject().activeInHierarchy()) {
            AppendLive(zombieFastColliders, zombie->fastColliders);
        }
    }
    otherFastColliders.clear();
    // The environment and the wall group as they are known, without searching the scene.
    KvEnvironment* scene = environment ? environment.Get()
                                       : (KvEnvironment::IsInstanceValid() ? KvEnvironment::instance() : nullptr);
    if (scene) {
        AppendLive(otherFastColliders, scene->fastColliderSpawned);
    }
    if (FastColliderWallGroup::IsInstanceValid()) {
        AppendLive(otherFastColliders, FastColliderWallGroup::instance()->fastcollider);
    }
}

// Walks the objects below this one instead of using the caches, and reads isActive at the time of
// the call.
std::vector<FastCollider*> ZombiePoolManager::GetActiveFastColliders() const {
    std::vector<FastCollider*> active;
    for (FastCollider* collider : gameObject().GetComponentsInChildren<FastCollider>()) {
        if (collider->isActive) {
            active.push_back(collider);
        }
    }
    return active;
}

// Builds the chain greedily, always from the last link. With number 3 and reach 5, the first hit
// is link one and at most two zombies follow, each less than 5 from the link before it. The
// lighting flag marks zombies already in the chain; it is cleared at the start of each call but
// stays set afterwards.
const std::vector<engine::Ref<ZombiePartDetectOnHit>>& ZombiePoolManager::GetListColliderLighting(
    ZombiePartDetectOnHit* firstHit, int number, float reach) {
    hitLighting.clear();
    for (const engine::Ref<ZombieBase>& zombie : zombiesSpawned) {
        if (zombie) {
            zombie->lighting = false;
        }
    }
    if (!firstHit) {
        return hitLighting;
    }
    // Stone and scenery have no zombie to mark, yet the chain can still start from them.
    if (firstHit->part == ZombiePart::Stone || firstHit->part == ZombiePart::Enviroment) {
        hitLighting.emplace_back(firstHit);
    } else if (ZombieBase* first = firstHit->Zombie()) {
        first->lighting = true;
        hitLighting.emplace_back(firstHit);
    }
    engine::Vector3 current = firstHit->transform().position();
    // Distances are compared squared to avoid square roots: reach 5 becomes 25, and a zombie at
    // exactly 5 is left out because the test is strict.
    const float sqrReach = reach * reach;
    // Counts from 1 because the first hit takes the first place; a number of 1 or less therefore
    // adds no further links.
    for (int links = 1; links < number; ++links) {
        ZombieBase* nearest = nullptr;
        float nearestSqr = sqrReach;
        for (const engine::Ref<ZombieBase>& entry : zombiesSpawned) {
            ZombieBase* zombie = entry.Get();
            if (!zombie || zombie->lighting) {
                continue;
            }
            const float sqr = (zombie->transform().position() - current).sqrMagnitude();
            if (sqr < nearestSqr) {
                nearest = zombie;
                nearestSqr = sqr;
            }
        }
        // With nobody in reach the chain ends early, shorter than number.
        if (!nearest) {
            break;
        }
        // Marked before the next search; otherwise this zombie, at distance zero from the new
        // position, would be picked again.
        nearest->lighting = true;
        hitLighting.emplace_back(nearest->bodyPart.Get());
        current = nearest->transform().position();
    }
    return hitLighting;
}

void ZombiePoolManager::DeSpawnAllZombie() {
    // The list is emptied before the pool takes its objects back, and the caches are rebuilt last,
    // so no zombie's volumes remain in them.
    zombiesSpawned.clear();
    ZombiePool()->DespawnAll(true);
    CacheActiveColliders();
}

void ZombiePoolManager::DeSpawnAll() {
    zombiesSpawned.clear();
    ZombiePool()->DestroyAll();
    CacheActiveColliders();
}

void ZombiePoolManager::ClearPool() {
    zombiesSpawned.clear();
    ZombiePool()->Clear();
    CacheActiveColliders();
}

const std::vector<ZombieBase*>& ZombiePoolManager::Zombies() {
    listZombies.clear();
    // Reads the pool reference directly, so asking for the list never creates a pool.
    if (!pool) {
        return listZombies;
    }
    pool->Spawned(spawnedObjects);
    for (GameObject* object : spawnedObjects) {
        // Pool objects without a ZombieBase are skipped.
        if (ZombieBase* zombie = object->GetComponent<ZombieBase>()) {
            listZombies.push_back(zombie);
        }
    }
    return listZombies;
}

}  // namespace holdout
