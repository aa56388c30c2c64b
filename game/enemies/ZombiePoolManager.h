#pragma once
// Owns every zombie of a battle: one template per kind the coming battle uses, pooled copies of
// them handed out and taken back, the list of the zombies out, and the cached hit volumes that
// shots are tested against: those of the zombies out and those of everything else (the
// environment's objects and the walls). It also links the targets of a chain of lightning.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/enemies/ZombieModel.h"

namespace engine {
class Pool;
}

namespace holdout {

class ZombieBase;
class FastCollider;
class KvEnvironment;
class ZombiePartDetectOnHit;

class ZombiePoolManager : public engine::Behaviour {
public:
    static constexpr int kKindSlots = static_cast<int>(ZombieModel::Count);
    // The name of the pool the zombies come from.
    static constexpr const char* kPoolName = "Zombie";
    // Where the templates wait, out of view.
    static constexpr engine::Vector3 kTemplatePlace{100.0f, 110.0f, 0.0f};

    // The template path of a kind; empty for the kinds without a template.
    static std::string_view TemplatePath(ZombieModel model);

    // Loads the template of every kind that has one; with checkAvailable, only of the kinds
    // the coming battle may spawn.
    void LoadZombiePrefabs(bool checkAvailable);
    void LoadZombiePrefab(ZombieModel model, std::string_view path, bool checkAvailable);
    // Drops the templates of the kinds the coming battle does not spawn.
    void ClearZombiePrefabs();
    bool HasTemplate(ZombieModel model) const;
    engine::GameObject* Template(ZombieModel model) const;

    // An instance of the kind, active and placed; with initialise, set up as that zombie id and
    // listed in zombiesSpawned. None when the kind has no template.
    engine::GameObject* SpawnZombieType(int kind, int zombieId, const engine::Vector3& position, bool initialise,
                                        float healthBias);
    // The same without activating an inactive instance.
    engine::GameObject* CacheZombieType(int kind, int zombieId, const engine::Vector3& position, bool initialise,
                                        float healthBias);
    // Takes the zombie back without deactivating it; the caches are renewed in any case.
    void DeSpawnZombie(engine::GameObject* zombie);
    // Takes every zombie back, deactivated.
    void DeSpawnAllZombie();
    // Destroys every zombie out at once.
    void DeSpawnAll();
    // Destroys every zombie, out or waiting in the pool.
    void ClearPool();
    // The zombies the pool has out, in its order; the same list, rebuilt each call.
    const std::vector<ZombieBase*>& Zombies();
    // Gathers the hit volumes of the listed zombies that are active in the scene, and those of
    // the environment and the walls; they hold until the next call, which every start,
    // removal and change of volumes makes.
    void CacheActiveColliders();
    const std::vector<engine::Ref<FastCollider>>& GetZombieFastColliders() const { return zombieFastColliders; }
    const std::vector<engine::Ref<FastCollider>>& GetEnvironmentFastColliders() const { return otherFastColliders; }
    // Every active volume below the manager's object.
    std::vector<FastCollider*> GetActiveFastColliders() const;
    // A chain of lightning from the first hit: then, while fewer than number links, the unlit
    // zombie nearest the last link and nearer than reach. The same list every call.
    const std::vector<engine::Ref<ZombiePartDetectOnHit>>& GetListColliderLighting(ZombiePartDetectOnHit* firstHit,
                                                                                    int number, float reach);

    void Start() override;

    engine::Ref<KvEnvironment> environment;
    std::vector<engine::Ref<FastCollider>> zombieFastColliders;
    std::vector<engine::Ref<FastCollider>> otherFastColliders;
    std::vector<engine::Ref<ZombiePartDetectOnHit>> hitLighting;
    // The zombies spawned with set-up and not yet taken back, in spawn order.
    std::vector<engine::Ref<ZombieBase>> zombiesSpawned;
    std::vector<ZombieBase*> listZombies;
    // The pool's spawned objects, gathered into kept room each time Zombies() is asked.
    std::vector<engine::GameObject*> spawnedObjects;

private:
    engine::Pool* ZombiePool();
    engine::GameObject* Spawn(int kind, int zombieId, const engine::Vector3& position, bool initialise,
                              float healthBias, bool activate);

    std::array<engine::Ref<engine::GameObject>, kKindSlots> zombiePrefabs;
    engine::Ref<engine::Pool> pool;
};

}  // namespace holdout
