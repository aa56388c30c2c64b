#include "game/enemies/ZombiePoolManager.h"

#include <algorithm>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieBoss1.h"
#include "game/enemies/ZombieCrawlCeiling.h"
#include "game/enemies/ZombieDesmodus.h"
#include "game/enemies/ZombieTroll.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace holdout {

using engine::GameObject;

namespace {

struct KindTemplate {
    ZombieModel model;
    const char* path;
};

// In loading order.
constexpr KindTemplate kKindTemplates[] = {
    {ZombieModel::Homeless, "Prefab/Zombie/MaleZombieHigh_NoMecanim"},
    {ZombieModel::Machinist, "Prefab/Zombie/MaleZombieMachinist_NoMecanim"},
    {ZombieModel::Venom, "Prefab/Zombie/MaleZombieVenom_NoMecanim"},
    {ZombieModel::Policeman, "Prefab/Zombie/ZombiePoliceman_NoMecanim"},
    {ZombieModel::Dog, "Prefab/Zombie/MaleZombieDog_NoMecanim"},
    {ZombieModel::Boomer, "Prefab/Zombie/Z_Bombmer"},
    {ZombieModel::Desmodus, "Prefab/Zombie/Z_Desmodus"},
    {ZombieModel::CrawlCeiling, "Prefab/Zombie/MaleZombieCrawl_NoMecanim"},
    {ZombieModel::Toad, "Prefab/Zombie/Z_Toad"},
    {ZombieModel::Rocky, "Prefab/Zombie/MaleZombieBoss1_NoMecanim"},
    {ZombieModel::Troll, "Prefab/Zombie/Z_Troll"},
};

template <class Kind>
GameObject* BuildStandIn(std::string name) {
    GameObject* zombie = GameObject::Create(std::move(name));
    zombie->SetLayer(static_cast<int>(KvLayer::Zombie));
    zombie->AddComponent<Kind>();
    return zombie;
}

engine::Templates::Builder StandInBuilder(ZombieModel model, std::string name) {
    switch (model) {
        case ZombieModel::Rocky:
            return [name] { return BuildStandIn<ZombieBoss1>(name); };
        case ZombieModel::Troll:
            return [name] { return BuildStandIn<ZombieTroll>(name); };
        case ZombieModel::CrawlCeiling:
            return [name] { return BuildStandIn<ZombieCrawlCeiling>(name); };
        case ZombieModel::Desmodus:
            return [name] { return BuildStandIn<ZombieDesmodus>(name); };
        default:
            return [name] { return BuildStandIn<ZombieWalkingBase>(name); };
    }
}

void RegisterStandInTemplate(ZombieModel model, std::string_view path) {
    if (engine::Templates::Has(path)) {
        return;
    }
    const std::string name(path.substr(path.rfind('/') + 1));
    engine::Templates::Register(std::string(path), StandInBuilder(model, name));
}

bool IsKindSlot(int kind) { return kind >= 0 && kind < ZombiePoolManager::kKindSlots; }

}  // namespace

std::string_view ZombiePoolManager::TemplatePath(ZombieModel model) {
    for (const KindTemplate& entry : kKindTemplates) {
        if (entry.model == model) {
            return entry.path;
        }
    }
    return {};
}

void ZombiePoolManager::Start() { ZombiePool(); }

engine::Pool* ZombiePoolManager::ZombiePool() {
    if (!pool) {
        engine::Pool* found = engine::PoolManager::Get(kPoolName);
        pool = found ? found : engine::PoolManager::Create(kPoolName, &gameObject());
    }
    return pool.Get();
}

void ZombiePoolManager::LoadZombiePrefabs(bool checkAvailable) {
    for (const KindTemplate& entry : kKindTemplates) {
        LoadZombiePrefab(entry.model, entry.path, checkAvailable);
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
    RegisterStandInTemplate(model, path);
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
