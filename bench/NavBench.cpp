// Navigation: 40 agents walking between points of a walled 60 by 60 m yard, one frame (one
// 50 Hz fixed step) at a time; the same 40 beside Detour's own crowd (dtCrowd) on the same
// mesh, stepped in turn; and building the yard's mesh.
//
// Instructions a step, which the machine's load does not change: bench/navsteps.sh runs the
// side-by-side benchmark under callgrind, collecting inside StepOurs and StepDetour only.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kAgents = 40;
constexpr float kHalfYard = 28.0f;
constexpr float kArrivedWithin = 0.1f;
constexpr float kAgentRadius = 0.4f;
constexpr float kAgentHeight = 2.0f;
// Each agent's goals, walked in turn and round again: both crowds get the same ones.
constexpr int kGoalsPerAgent = 64;
// 40 s of walking: every agent makes several trips.
constexpr int kComparedSteps = 2000;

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

// Where each agent starts, and the goals it walks to in turn.
struct Walks {
    std::vector<Vector3> starts;
    std::vector<std::vector<Vector3>> goals;
    std::vector<int> trips;

    Walks() {
        Random::InitState(7);
        for (int i = 0; i < kAgents; ++i) {
            starts.push_back(RandomPoint());
            goals.emplace_back();
            for (int g = 0; g < kGoalsPerAgent; ++g) {
                goals.back().push_back(RandomPoint());
            }
        }
        trips.assign(kAgents, 0);
    }

    const Vector3& NextGoal(int agent) {
        const int trip = trips[static_cast<size_t>(agent)]++;
        return goals[static_cast<size_t>(agent)][static_cast<size_t>(trip % kGoalsPerAgent)];
    }
};

std::vector<NavMeshAgent*> AddOurAgents(Walks& walks) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* walker = GameObject::Create("Walker");
        walker->transform().SetPosition(walks.starts[static_cast<size_t>(i)]);
        auto* agent = walker->AddComponent<NavMeshAgent>();
        agent->SetRadius(kAgentRadius);
        agent->SetHeight(kAgentHeight);
        agent->SetAvoidancePriority(i % 50);
        agent->SetDestination(walks.NextGoal(i));
        agents.push_back(agent);
    }
    return agents;
}

// Every path that ends must end at its destination, nobody may stand inside a wall, and
// everybody keeps arriving: an agent stuck on the way would keep the fewest arrivals at 0.
struct Tally {
    int arrivals = 0;
    int endedAway = 0;
    int insideWalls = 0;
    std::vector<int> arrivalsOf = std::vector<int>(kAgents, 0);

    void Count(const std::vector<NavMeshAgent*>& agents) {
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vector3 at = agents[i]->transform().position();
            insideWalls += InsideAWall(at) ? 1 : 0;
            if (!agents[i]->hasPath()) {
                const bool there = Vector3::Distance(at, agents[i]->destination()) < kArrivedWithin;
                arrivals += there ? 1 : 0;
                arrivalsOf[i] += there ? 1 : 0;
                endedAway += there ? 0 : 1;
            }
        }
    }

    int Fewest() const { return *std::min_element(arrivalsOf.begin(), arrivalsOf.end()); }
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_Nav40AgentsWalking(benchmark::State& state) {
    BuildYard();
    NavMesh::BuildFromScene();
    Walks walks;
    const std::vector<NavMeshAgent*> agents = AddOurAgents(walks);
    Tally tally;
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            if (!agents[static_cast<size_t>(i)]->hasPath()) {
                agents[static_cast<size_t>(i)]->SetDestination(walks.NextGoal(i));
            }
        }
        Application::RunFrame(kStep, kStep);
        state.PauseTiming();
        tally.Count(agents);
        state.ResumeTiming();
    }
    state.counters["arrivals"] = tally.arrivals;
    state.counters["fewest_arrivals"] = tally.Fewest();
    state.counters["ended_away"] = tally.endedAway;
    state.counters["inside_walls"] = tally.insideWalls;
    Application::Reset();
}
BENCHMARK(BM_Nav40AgentsWalking)->Unit(benchmark::kMicrosecond);

// ---- beside Detour's crowd ----------------------------------------------------------------

struct CrowdFree {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Detour's crowd with its sample's usual settings, its avoidance as deep as ours (its
// default configuration), the agents as wide, fast and quick as ours.
struct DetourWalkers {
    std::unique_ptr<dtCrowd, CrowdFree> crowd{dtAllocCrowd()};
    const dtNavMeshQuery* query = nullptr;
    std::vector<Vector3> targets;
    std::vector<int> arrivalsOf = std::vector<int>(kAgents, 0);
    int insideWalls = 0;

    DetourWalkers(const std::vector<NavMeshAgent*>& ours, Walks& walks) {
        query = NavMesh::Query();
        // dtCrowd asks for a mutable mesh but only reads it.
        crowd->init(kAgents, kAgentRadius, const_cast<dtNavMesh*>(query->getAttachedNavMesh()));
        targets.resize(static_cast<size_t>(kAgents));
        for (int i = 0; i < kAgents; ++i) {
            const NavMeshAgent& agent = *ours[static_cast<size_t>(i)];
            dtCrowdAgentParams params{};
            params.radius = agent.radius();
            params.height = agent.height();
            params.maxAcceleration = agent.acceleration();
            params.maxSpeed = agent.speed();
            params.collisionQueryRange = agent.radius() * 12.0f;
            params.pathOptimizationRange = agent.radius() * 30.0f;
            params.separationWeight = 2.0f;
            params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                 DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            params.obstacleAvoidanceType = 0;
            const Vector3 start = agent.transform().position();
            crowd->addAgent(&start.x, &params);
            Aim(i, walks.NextGoal(i));
        }
    }

    void Aim(int agent, const Vector3& goal) {
        const float extents[3] = {2.0f, kAgentHeight, 2.0f};
        dtPolyRef ref = 0;
        Vector3 nearest;
        query->findNearestPoly(&goal.x, extents, crowd->getFilter(0), &ref, &nearest.x);
        targets[static_cast<size_t>(agent)] = nearest;
        crowd->requestMoveTarget(agent, ref, &nearest.x);
    }

    Vector3 Position(int agent) const {
        const float* at = crowd->getAgent(agent)->npos;
        return {at[0], at[1], at[2]};
    }

    bool Arrived(int agent) const {
        return Vector3::Distance(Position(agent), targets[static_cast<size_t>(agent)]) < kArrivedWithin;
    }

    void Count() {
        for (int i = 0; i < kAgents; ++i) {
            insideWalls += InsideAWall(Position(i)) ? 1 : 0;
        }
    }
};

// One step of each crowd, new goals for those that arrived included; kept out of line so
// that callgrind can collect inside them alone.
[[gnu::noinline]] void StepOurs(const std::vector<NavMeshAgent*>& agents, Walks& walks) {
    for (int i = 0; i < kAgents; ++i) {
        if (!agents[static_cast<size_t>(i)]->hasPath()) {
            agents[static_cast<size_t>(i)]->SetDestination(walks.NextGoal(i));
        }
    }
    Crowd::Get().Update(kStep);
}

[[gnu::noinline]] void StepDetour(DetourWalkers& detour, Walks& walks) {
    for (int i = 0; i < kAgents; ++i) {
        if (detour.Arrived(i)) {
            ++detour.arrivalsOf[static_cast<size_t>(i)];
            detour.Aim(i, walks.NextGoal(i));
        }
    }
    detour.crowd->update(kStep, nullptr);
}

// Step by step in turn, so that the machine's load falls on both alike; the time is ours.
void BM_NavCrowdBesideDetour(benchmark::State& state) {
    BuildYard();
    NavMesh::BuildFromScene();
    Walks ourWalks;
    const std::vector<NavMeshAgent*> agents = AddOurAgents(ourWalks);
    Walks detourWalks;
    DetourWalkers detour(agents, detourWalks);
    Tally tally;
    double oursSeconds = 0.0;
    double detourSeconds = 0.0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        StepOurs(agents, ourWalks);
        const double ours = ThreadCpuSeconds() - start;
        start = ThreadCpuSeconds();
        StepDetour(detour, detourWalks);
        detourSeconds += ThreadCpuSeconds() - start;
        oursSeconds += ours;
        state.SetIterationTime(ours);
        tally.Count(agents);
        detour.Count();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / steps * 1e6;
    state.counters["detour_us"] = detourSeconds / steps * 1e6;
    state.counters["ours/detour"] = oursSeconds / detourSeconds;
    state.counters["arrivals"] = tally.arrivals;
    state.counters["fewest_arrivals"] = tally.Fewest();
    state.counters["ended_away"] = tally.endedAway;
    state.counters["inside_walls"] = tally.insideWalls;
    state.counters["detour_arrivals"] = std::accumulate(detour.arrivalsOf.begin(), detour.arrivalsOf.end(), 0);
    state.counters["detour_fewest_arrivals"] = *std::min_element(detour.arrivalsOf.begin(), detour.arrivalsOf.end());
    state.counters["detour_inside_walls"] = detour.insideWalls;
    Application::Reset();
}
BENCHMARK(BM_NavCrowdBesideDetour)->Iterations(kComparedSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NavMeshBuildYard(benchmark::State& state) {
    BuildYard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NavMesh::BuildFromScene());
    }
    Application::Reset();
}
BENCHMARK(BM_NavMeshBuildYard)->Unit(benchmark::kMillisecond);

}  // namespace
