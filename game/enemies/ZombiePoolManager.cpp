#include "game/enemies/ZombiePoolManager.h"

#include <algorithm>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKinds.h"

namespace holdout {

using engine::GameObject;

namespace {

bool IsKindSlot(int kind) { return kind >= 0 && kind < ZombiePoolManager::kKindSlots; }

}  // namespace

std::string_view ZombiePoolManager::TemplatePath(ZombieModel model) { return ZombieKinds::Of(model).templatePath; }

void ZombiePoolManager::Start() { ZombiePool(); }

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
    const size_t slot = static_cast<size_t>(model);
    if (!IsKindSlot(static_cast<int>(model)) || zombiePrefabs[slot]) {
        return;
    }
    if (checkAvailable && Gameplay::IsInstanceValid() &&
        Gameplay::instance()->MaxZombieSpawnInBattle(static_cast<int>(model)) < 1) {
        return;
    }
    ZombieKinds::RegisterStandIn(ZombieKinds::Of(model), path);
    zombiePrefabs[slot] = engine::Templates::LoadTemplate(path);
}

void ZombiePoolManager::ClearZombiePrefabs() {
    for (int kind = 0; kind < kKindSlots; ++kind) {
        const bool spawned = Gameplay::IsInstanceValid() && Gameplay::instance()->MaxZombieSpawnInBattle(kind) > 0;
        if (!spawned) {
            zombiePrefabs[static_cast<size_t>(kind)].Reset();
        }
    }
}

bool ZombiePoolManager::HasTemplate(ZombieModel model) const {
    const int kind = static_cast<int>(model);
    return IsKindSlot(kind) && static_cast<bool>(zombiePrefabs[static_cast<size_t>(kind)]);
}

GameObject* ZombiePoolManager::SpawnZombieType(int kind, int zombieId, const engine::Vector3& position,
                                                bool initialise, float healthBias) {
    if (!HasTemplate(static_cast<ZombieModel>(kind))) {
        return nullptr;
    }
    GameObject* instance =
        ZombiePool()->Spawn(zombiePrefabs[static_cast<size_t>(kind)].Get(), position, engine::Quaternion::identity());
    if (!instance) {
        return nullptr;
    }
    instance->SetActive(true);
    ZombieBase* zombie = instance->GetComponent<ZombieBase>();
    if (zombie) {
        zombie->ownerPool = this;
    }
    if (initialise && zombie) {
        zombie->Init(zombieId, healthBias);
        zombiesSpawned.emplace_back(zombie);
    }
    return instance;
}

void ZombiePoolManager::DeSpawnZombie(GameObject* zombie) {
    engine::Pool* zombies = ZombiePool();
    if (!zombie || !zombies->IsSpawned(zombie)) {
        return;
    }
    zombies->Despawn(zombie, false);
    const ZombieBase* base = zombie->GetComponent<ZombieBase>();
    std::erase_if(zombiesSpawned, [base](const engine::Ref<ZombieBase>& entry) { return entry.Get() == base; });
    CacheActiveColliders();
}

void ZombiePoolManager::CacheActiveColliders() {
    zombieFastColliders.clear();
    for (const engine::Ref<ZombieBase>& zombie : zombiesSpawned) {
        if (zombie && zombie->gameObject().activeInHierarchy()) {
            zombieFastColliders.insert(zombieFastColliders.end(), zombie->fastColliders.begin(), zombie->fastColliders.end());
        }
    }
}

void ZombiePoolManager::DeSpawnAllZombie() {
    zombiesSpawned.clear();
    ZombiePool()->DespawnAll(true);
}

void ZombiePoolManager::DeSpawnAll() {
    zombiesSpawned.clear();
    ZombiePool()->DestroyAll();
}

void ZombiePoolManager::ClearPool() {
    zombiesSpawned.clear();
    ZombiePool()->Clear();
}

std::vector<ZombieBase*> ZombiePoolManager::Zombies() const {
    std::vector<ZombieBase*> zombies;
    if (!pool) {
        return zombies;
    }
    for (GameObject* object : pool->Spawned()) {
        if (ZombieBase* zombie = object->GetComponent<ZombieBase>()) {
            zombies.push_back(zombie);
        }
    }
    return zombies;
}

}  // namespace holdout
