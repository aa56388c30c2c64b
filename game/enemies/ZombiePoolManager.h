#pragma once
// Owns every zombie of a battle: one template per kind the coming battle uses, pooled copies of
// them handed out and taken back, and the list of the zombies out.
//
// Until the zombie models exist each kind's template is a stand-in zombie of the kind's class,
// registered at the kind's template path unless something else registered that path first.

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

class ZombiePoolManager : public engine::Behaviour {
public:
    static constexpr int kKindSlots = static_cast<int>(ZombieModel::Count);
    // The name of the pool the zombies come from.
    static constexpr const char* kPoolName = "Zombie";

    // The template path of a kind; empty for the kinds without a template.
    static std::string_view TemplatePath(ZombieModel model);

    // Loads the template of every kind that has one; with checkAvailable, only of the kinds
    // the coming battle may spawn.
    void LoadZombiePrefabs(bool checkAvailable);
    void LoadZombiePrefab(ZombieModel model, std::string_view path, bool checkAvailable);
    // Drops the templates of the kinds the coming battle does not spawn.
    void ClearZombiePrefabs();
    bool HasTemplate(ZombieModel model) const;

    // An instance of the kind, active and placed; with initialise, set up as that zombie id and
    // listed in zombiesSpawned. None when the kind has no template.
    engine::GameObject* SpawnZombieType(int kind, int zombieId, const engine::Vector3& position, bool initialise,
                                        float healthBias);
    // Takes the zombie back without deactivating it; nothing for an object the pool does not have out.
    void DeSpawnZombie(engine::GameObject* zombie);
    // Takes every zombie back, deactivated.
    void DeSpawnAllZombie();
    // Destroys every zombie out at once.
    void DeSpawnAll();
    // Destroys every zombie, out or waiting in the pool.
    void ClearPool();
    // The zombies the pool has out, in its order.
    std::vector<ZombieBase*> Zombies() const;
    // Gathers the hit shapes of the listed zombies that are active in the scene; the list
    // holds until the next call, which every start, removal and change of shapes makes.
    void CacheActiveColliders();

    void Start() override;

    // The zombies spawned with set-up and not yet taken back, in spawn order.
    std::vector<engine::Ref<ZombieBase>> zombiesSpawned;
    std::vector<engine::Ref<FastCollider>> zombieFastColliders;

private:
    engine::Pool* ZombiePool();

    std::array<engine::Ref<engine::GameObject>, kKindSlots> zombiePrefabs;
    engine::Ref<engine::Pool> pool;
};

}  // namespace holdout
