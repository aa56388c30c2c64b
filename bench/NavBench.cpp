// Navigation: 40 agents walking between points of a walled 60 by 60 m yard, one frame (one
// 50 Hz fixed step) at a time; and building the yard's mesh.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kAgents = 40;
constexpr float kHalfYard = 28.0f;
constexpr float kArrivedWithin = 0.1f;

// The yard's walls and pillars, as footprints on the ground.
std::vector<Rect> footprints;

void Box(Vector3 position, Vector3 size) {
    GameObject* object = GameObject::Create("Block");
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    if (position.y > 0.0f) {
        footprints.emplace_back(position.x - 0.5f * size.x, position.z - 0.5f * size.z, size.x, size.z);
    }
}

bool InsideAWall(const Vector3& at) {
    for (const Rect& footprint : footprints) {
        if (footprint.Contains(Vector2(at.x, at.z))) {
            return true;
        }
    }
    return false;
}

void BuildYard() {
    Application::Reset();
    footprints.clear();
    Time::SetFixedDeltaTime(kStep);
    Box({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
    // Rows of walls with gaps, and pillars between them.
    for (int row = -2; row <= 2; ++row) {
        const float z = 10.0f * static_cast<float>(row);
        Box({-8.0f + 6.0f * static_cast<float>(row), 1.0f, z}, {30.0f, 2.0f, 0.6f});
        for (int pillar = -3; pillar <= 3; ++pillar) {
            Box({8.0f * static_cast<float>(pillar), 1.0f, z + 5.0f}, {1.0f, 2.0f, 1.0f});
        }
    }
}

Vector3 RandomPoint() { return {Random::Range(-kHalfYard, kHalfYard), 0.0f, Random::Range(-kHalfYard, kHalfYard)}; }

void BM_Nav40AgentsWalking(benchmark::State& state) {
    BuildYard();
    NavMesh::BuildFromScene();
    Random::InitState(7);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* walker = GameObject::Create("Walker");
        walker->transform().SetPosition(RandomPoint());
        auto* agent = walker->AddComponent<NavMeshAgent>();
        agent->SetRadius(0.4f);
        agent->SetAvoidancePriority(i % 50);
        agent->SetDestination(RandomPoint());
        agents.push_back(agent);
    }
    // Every path that ends must end at its destination, and nobody may stand inside a wall.
    int arrivals = 0;
    int endedAway = 0;
    int insideWalls = 0;
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) {
            if (!agent->hasPath()) {
                agent->SetDestination(RandomPoint());
            }
        }
        Application::RunFrame(kStep, kStep);
        state.PauseTiming();
        for (const NavMeshAgent* agent : agents) {
            const Vector3 at = agent->transform().position();
            insideWalls += InsideAWall(at) ? 1 : 0;
            if (!agent->hasPath()) {
                const bool there = Vector3::Distance(at, agent->destination()) < kArrivedWithin;
                arrivals += there ? 1 : 0;
                endedAway += there ? 0 : 1;
            }
        }
        state.ResumeTiming();
    }
    state.counters["arrivals"] = arrivals;
    state.counters["ended_away"] = endedAway;
    state.counters["inside_walls"] = insideWalls;
    Application::Reset();
}
BENCHMARK(BM_Nav40AgentsWalking)->Unit(benchmark::kMicrosecond);

void BM_NavMeshBuildYard(benchmark::State& state) {
    BuildYard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NavMesh::BuildFromScene());
    }
    Application::Reset();
}
BENCHMARK(BM_NavMeshBuildYard)->Unit(benchmark::kMillisecond);

}  // namespace
