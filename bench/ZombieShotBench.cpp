// The cost of shots against a battle's zombies: 40 spawned walkers of the shipped template, 14
// capsules each (560 nodes). Caching the pool's hit volumes, and one thick shot tested against
// every volume: with the capsules already read this frame, and in a new frame, where each node
// reads its bone once. The bar is under 0.05 ms a shot.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/content/enemies/ZombieTemplates.h"
#include "game/core/framework/FastCollider.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePoolManager.h"

namespace {

using namespace holdout;
using engine::Vector3;

constexpr int kWalkers = 40;

struct Crowd {
    ZombiePoolManager* pool = nullptr;
    std::vector<FastCollider*> volumes;
    size_t nodes = 0;
};

Crowd SpawnCrowd() {
    engine::Application::Reset();
    content::RegisterZombieTemplates();
    Crowd crowd;
    crowd.pool = engine::GameObject::Create("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
    crowd.pool->LoadZombiePrefab(ZombieModel::Homeless, ZombieKinds::Of(ZombieModel::Homeless).templatePath, false);
    for (int w = 0; w < kWalkers; ++w) {
        const Vector3 at{static_cast<float>(w % 8) * 1.2f - 4.2f, 0.0f, -6.0f - static_cast<float>(w / 8) * 2.0f};
        crowd.pool->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), 1, at, true, 1.0f);
    }
    crowd.pool->CacheActiveColliders();
    for (const auto& volume : crowd.pool->GetZombieFastColliders()) {
        crowd.volumes.push_back(volume.Get());
        crowd.nodes += volume->colliderNodes.size();
    }
    return crowd;
}

// A shot from the player's eye through the crowd's middle to the far end of the place.
bool Shoot(const std::vector<FastCollider*>& volumes) {
    const Vector3 from{0.0f, 1.6f, 0.0f};
    const Vector3 to{0.3f, 1.2f, -30.0f};
    bool any = false;
    Vector3 onShot;
    Vector3 onVolume;
    for (FastCollider* volume : volumes) {
        any = volume->IsCylindricalIntersect(from, to, 0.1f, onShot, onVolume) || any;
    }
    return any;
}

void BM_CacheActiveColliders(benchmark::State& state) {
    Crowd crowd = SpawnCrowd();
    for (auto _ : state) {
        crowd.pool->CacheActiveColliders();
        benchmark::DoNotOptimize(crowd.pool->GetZombieFastColliders().size());
    }
    state.counters["nodes"] = static_cast<double>(crowd.nodes);
    engine::Application::Reset();
}
BENCHMARK(BM_CacheActiveColliders);

void BM_ThickShotSameFrame(benchmark::State& state) {
    Crowd crowd = SpawnCrowd();
    Shoot(crowd.volumes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Shoot(crowd.volumes));
    }
    state.counters["nodes"] = static_cast<double>(crowd.nodes);
    engine::Application::Reset();
}
BENCHMARK(BM_ThickShotSameFrame);

void BM_ThickShotNewFrame(benchmark::State& state) {
    Crowd crowd = SpawnCrowd();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Shoot(crowd.volumes));
    }
    state.counters["nodes"] = static_cast<double>(crowd.nodes);
    engine::Application::Reset();
}
BENCHMARK(BM_ThickShotNewFrame);

}  // namespace
