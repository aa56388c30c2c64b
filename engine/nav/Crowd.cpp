#include "engine/nav/Crowd.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace engine {

using nav::AgentState;
using nav::kMaxCorners;

namespace {

constexpr int kMaxPathPolys = 256;
constexpr int kMaxNeighbours = 8;
constexpr int kMaxAvoidedSegments = 16;
constexpr int kSeparationPasses = 4;
// How far (in agent radii) an agent looks for neighbours and walls.
constexpr float kQueryRangeInRadii = 12.0f;
// Within this distance of its destination an agent has arrived.
constexpr float kArrivalDistance = 0.05f;
// How far an agent reaches, across and up, to find the mesh under it.
constexpr float kPlaceReachAcross = 2.0f;
// Below this speed an agent keeps its heading.
constexpr float kTurnSpeedThreshold = 0.1f;
// Velocity sampling is redone every step while another agent is this near (in agent radii)
// or the agent brakes into its destination, else every few steps, the change it chose kept
// in between.
constexpr float kCloseInRadii = 6.0f;
constexpr int kAvoidanceIntervalSteps = 3;
// The path's corners are found afresh every few steps, and every step while the agent could
// reach the first one before the next finding; a shortcut along the corridor is looked for
// at each finding on time.
constexpr int kCornerIntervalSteps = 4;
// Neighbour grid cells, in the largest agent radius (an agent then covers at most 2 by 2).
constexpr float kGridCellInRadii = 8.0f;
// Pairs filed for separation may come this much nearer (in the largest radius) than their
// speeds allow in a step: pushes move agents too.
constexpr float kContactSlackInRadii = 1.0f;
constexpr int kGridCellsPerAgent = 4;

float* Raw(Vector3& v) { return &v.x; }
const float* Raw(const Vector3& v) { return &v.x; }

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(const Vector3& a, const Vector3& b) { return Flat(a - b).magnitude(); }

// The crowd's own sampling depth of 5: the library's lighter presets ("good": 7 directions,
// 2 rings, 2 refinements; "high": 7, 3, 3) leave agents stuck along the walls of a walled
// yard, so the saving comes from sampling less often instead.
dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.4f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 5;
    return params;
}

// How much of an overlap the agent takes: the less important one of a pair gives way.
float GivesWay(const NavMeshAgent& agent, const NavMeshAgent& other) {
    return other.avoidancePriority() < agent.avoidancePriority()   ? 1.0f
           : other.avoidancePriority() > agent.avoidancePriority() ? 0.0f
                                                                   : 0.5f;
}

}  // namespace

Crowd& Crowd::Get() {
    static Crowd* instance = [] {
        // Never destroyed: agents may leave during static destruction.
        auto* made = new Crowd();
        Application::AddHook(FramePhase::FixedStep, "Navigation", [] { Get().Update(Time::fixedDeltaTime()); });
        Application::AddHook(FramePhase::Reset, "Navigation", [] { Get().Reset(); });
        return made;
    }();
    return *instance;
}

Crowd::Crowd() : avoidance(dtAllocObstacleAvoidanceQuery()), grid(dtAllocProximityGrid()) {
    avoidance->init(kMaxNeighbours, kMaxAvoidedSegments);
    neighbours.reserve(64);
}

void Crowd::Reset() {
    for (NavMeshAgent* agent : agents) {
        agent->state.reset();
    }
    agents.clear();
    obstacles.clear();
}

// ---- membership ---------------------------------------------------------------------------

void Crowd::AddAgent(NavMeshAgent* agent) {
    if (agent->state) {
        return;
    }
    agent->state = std::make_unique<AgentState>();
    agent->state->corridor.init(kMaxPathPolys);
    // Staggered, so that the agents' occasional work spreads over the steps.
    agent->state->stepsToAvoidance = static_cast<int>(agents.size()) % kAvoidanceIntervalSteps;
    agent->state->stepsToCorners = static_cast<int>(agents.size()) % kCornerIntervalSteps;
    agents.push_back(agent);
    KeepPlaced(agent);
}

void Crowd::RemoveAgent(NavMeshAgent* agent) {
    if (!agent->state) {
        return;
    }
    agents.erase(std::remove(agents.begin(), agents.end(), agent), agents.end());
    agent->state.reset();
}

void Crowd::AddObstacle(NavMeshObstacle* obstacle) {
    if (std::find(obstacles.begin(), obstacles.end(), obstacle) == obstacles.end()) {
        obstacles.push_back(obstacle);
    }
}

void Crowd::RemoveObstacle(NavMeshObstacle* obstacle) {
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), obstacle), obstacles.end());
}

// ---- placing and planning -----------------------------------------------------------------

bool Crowd::Warp(NavMeshAgent* agent, const Vector3& position) {
    AgentState& state = *agent->state;
    state.placed = false;
    state.meshGeneration = NavMesh::generation();
    // Off the mesh the agent waits until its transform moves again.
    state.syncedVersion = agent->transform().version();
    dtNavMeshQuery* query = NavMesh::Query();
    if (!query) {
        return false;
    }
    const float extents[3] = {kPlaceReachAcross, agent->agentHeight, kPlaceReachAcross};
    dtPolyRef ref = 0;
    Vector3 nearest;
    query->findNearestPoly(Raw(position), extents, NavMesh::Filter(agent->areas), &ref, Raw(nearest));
    if (ref == 0) {
        return false;
    }
    state.corridor.reset(ref, Raw(nearest));
    state.cornerCount = 0;
    state.boundary.reset();
    state.position = nearest;
    state.placed = true;
    state.needsPlan = state.hasPath;
    Transform& transform = agent->transform();
    transform.SetPosition(nearest);
    state.syncedVersion = transform.version();
    return true;
}

// Follows a new mesh, or a transform moved by hand.
void Crowd::KeepPlaced(NavMeshAgent* agent) {
    AgentState& state = *agent->state;
    const Transform& transform = agent->transform();
    if (state.meshGeneration != NavMesh::generation() || transform.version() != state.syncedVersion) {
        Warp(agent, transform.position());
    }
}

bool Crowd::SetDestination(NavMeshAgent* agent, const Vector3& target) {
    KeepPlaced(agent);
    AgentState& state = *agent->state;
    dtNavMeshQuery* query = NavMesh::Query();
    if (!state.placed || !query) {
        return false;
    }
    const float reach = std::max(kPlaceReachAcross, agent->agentRadius * 4.0f);
    const float extents[3] = {reach, agent->agentHeight, reach};
    dtPolyRef ref = 0;
    Vector3 nearest;
    query->findNearestPoly(Raw(target), extents, NavMesh::Filter(agent->areas), &ref, Raw(nearest));
    if (ref == 0) {
        return false;
    }
    state.target = nearest;
    agent->destinationPoint = nearest;
    state.hasPath = true;
    Plan(agent);
    return state.hasPath;
}

void Crowd::Plan(NavMeshAgent* agent) {
    AgentState& state = *agent->state;
    state.needsPlan = false;
    dtNavMeshQuery* query = NavMesh::Query();
    const dtQueryFilter* filter = NavMesh::Filter(agent->areas);
    const float extents[3] = {kPlaceReachAcross, agent->agentHeight, kPlaceReachAcross};
    dtPolyRef targetRef = 0;
    Vector3 target;
    query->findNearestPoly(Raw(state.target), extents, filter, &targetRef, Raw(target));
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    if (targetRef == 0 ||
        dtStatusFailed(query->findPath(state.corridor.getFirstPoly(), targetRef, Raw(state.position), Raw(target),
                                       filter, path, &count, kMaxPathPolys)) ||
        count == 0) {
        state.hasPath = false;
        return;
    }
    // A partial path ends at the reachable point nearest the target.
    if (path[count - 1] != targetRef) {
        query->closestPointOnPoly(path[count - 1], Raw(state.target), Raw(target), nullptr);
    }
    state.corridor.setCorridor(Raw(target), path, count);
    // Found at the next step, keeping the agent's own turn for the findings after.
    state.cornerCount = 0;
    state.hasPath = true;
}

// ---- the step -----------------------------------------------------------------------------

void Crowd::Update(float seconds) {
    if (agents.empty() || !NavMesh::Query() || seconds <= 0.0f) {
        return;
    }
    for (NavMeshAgent* agent : agents) {
        KeepPlaced(agent);
        AgentState& state = *agent->state;
        if (state.placed && state.needsPlan) {
            Plan(agent);
        }
    }
    for (NavMeshAgent* agent : agents) {
        if (agent->state->placed) {
            Steer(agent, seconds);
        }
    }
    FillGrid();
    contacts.clear();
    for (size_t i = 0; i < agents.size(); ++i) {
        if (agents[i]->state->placed) {
            Avoid(i, seconds);
        }
    }
    Separate();
    for (NavMeshAgent* agent : agents) {
        if (agent->state->placed) {
            Move(agent, seconds);
        }
    }
}

// The wanted velocity along the path: full speed, slowing into the destination.
void Crowd::Steer(NavMeshAgent* agent, float seconds) {
    AgentState& state = *agent->state;
    state.desiredVelocity = Vector3::zero();
    if (!state.hasPath) {
        return;
    }
    if (CornersDue(agent, seconds)) {
        FindCorners(agent, state.stepsToCorners <= 0);
    }
    const int count = state.cornerCount;
    const float* corners = state.corners;
    float remaining = 0.0f;
    Vector3 from = state.position;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        remaining += FlatDistance(from, corner);
        from = corner;
    }
    const bool endInSight = count == 0 || (state.cornerFlags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    if (endInSight && remaining <= kArrivalDistance) {
        state.hasPath = false;
        return;
    }
    if (agent->stopped || count == 0) {
        return;
    }
    const Vector3 direction = Flat(Vector3(corners[0], corners[1], corners[2]) - state.position).normalized();
    float speed = agent->maxSpeed;
    if (endInSight) {
        // Brake so as to stop at the end: v*v = 2*a*d.
        const float braking = std::sqrt(2.0f * agent->maxAcceleration * remaining);
        speed = std::min(speed, std::max(braking, kArrivalDistance));
    }
    state.desiredVelocity = direction * speed;
}

// On time, or early while the first corner is within reach of the steps till then: walking
// on past it towards a kept corner would turn the agent back.
bool Crowd::CornersDue(NavMeshAgent* agent, float seconds) {
    AgentState& state = *agent->state;
    if (--state.stepsToCorners <= 0 || state.cornerCount == 0) {
        return true;
    }
    const Vector3 first(state.corners[0], state.corners[1], state.corners[2]);
    return FlatDistance(first, state.position) <= agent->maxSpeed * seconds * kCornerIntervalSteps;
}

void Crowd::FindCorners(NavMeshAgent* agent, bool shortcut) {
    AgentState& state = *agent->state;
    dtNavMeshQuery* query = NavMesh::Query();
    const dtQueryFilter* filter = NavMesh::Filter(agent->areas);
    if (shortcut && state.cornerCount > 0) {
        const float range = agent->agentRadius * 30.0f;
        const int next = std::min(1, state.cornerCount - 1);
        state.corridor.optimizePathVisibility(&state.corners[next * 3], range, query, filter);
    }
    dtPolyRef polys[kMaxCorners];
    state.cornerCount = state.corridor.findCorners(state.corners, state.cornerFlags, polys, kMaxCorners, query, filter);
    if (shortcut) {
        state.stepsToCorners = kCornerIntervalSteps;
    }
}

bool Crowd::AvoidsAgent(const NavMeshAgent& agent, const NavMeshAgent& other) const {
    return other.priority <= agent.priority;
}

// Steers round the neighbours, sampling velocities near the wanted one that keep clear of
// them and of the walls. Without neighbours the path alone keeps the agent clear of walls.
void Crowd::Avoid(size_t index, float seconds) {
    NavMeshAgent* agent = agents[index];
    AgentState& state = *agent->state;
    GatherNeighbours(index, seconds);
    Vector3 chosen = state.desiredVelocity;
    if (neighbours.empty()) {
        state.avoidance = Vector3::zero();
    } else if (NeedsAvoidance(agent)) {
        KeepBoundary(agent);
        SampleAvoidance(agent);
        chosen = state.desiredVelocity + state.avoidance;
    } else {
        chosen = Vector3::ClampMagnitude(state.desiredVelocity + state.avoidance, agent->maxSpeed);
    }
    // Turn towards the chosen velocity at the agent's acceleration.
    const Vector3 change = Vector3::ClampMagnitude(Flat(chosen - state.velocity), agent->maxAcceleration * seconds);
    state.velocity = Flat(state.velocity + change);
    state.nextPosition = state.position + state.velocity * seconds;
}

// The nearest neighbours within range that the agent steers round: agents of its priority or
// a more important one, and obstacles. On the way, files what it may touch this step for
// separation, each pair of agents once.
void Crowd::GatherNeighbours(size_t index, float seconds) {
    const NavMeshAgent* agent = agents[index];
    const AgentState& state = *agent->state;
    const float range = agent->agentRadius * kQueryRangeInRadii;
    neighbours.clear();
    const int candidates = QueryGrid(state.position, range + largestRadius);
    for (int c = 0; c < candidates; ++c) {
        const size_t j = found[static_cast<size_t>(c)];
        if (j >= agents.size()) {
            GatherObstacle(index, j, range, seconds);
        } else if (j != index) {
            GatherAgent(index, j, range, seconds);
        }
    }
    // Only the nearest few are steered round; among them the order does not matter.
    if (neighbours.size() > static_cast<size_t>(kMaxNeighbours)) {
        std::nth_element(neighbours.begin(), neighbours.begin() + (kMaxNeighbours - 1), neighbours.end(),
                         [](const Neighbour& a, const Neighbour& b) { return a.distance < b.distance; });
        neighbours.resize(kMaxNeighbours);
    }
}

void Crowd::GatherAgent(size_t index, size_t other, float range, float seconds) {
    const NavMeshAgent& agent = *agents[index];
    const NavMeshAgent& near = *agents[other];
    const AgentState& state = *agent.state;
    const AgentState& nearState = *near.state;
    const float distance = FlatDistance(nearState.position, state.position);
    const float reach = agent.agentRadius + near.agentRadius + (agent.maxSpeed + near.maxSpeed) * seconds +
                        kContactSlackInRadii * largestRadius;
    if (other > index && distance < reach) {
        contacts.push_back({static_cast<unsigned short>(index), static_cast<unsigned short>(other)});
    }
    const float heights = 0.5f * (agent.agentHeight + near.agentHeight);
    if (AvoidsAgent(agent, near) && distance < range && std::fabs(nearState.position.y - state.position.y) < heights) {
        neighbours.push_back({nearState.position, nearState.velocity, near.agentRadius, distance});
    }
}

void Crowd::GatherObstacle(size_t index, size_t filed, float range, float seconds) {
    const NavMeshAgent& agent = *agents[index];
    const size_t k = filed - agents.size();
    const NavMeshObstacle& obstacle = *obstacles[k];
    if (&obstacle.gameObject() == &agent.gameObject()) {
        return;
    }
    const AgentState& state = *agent.state;
    const Vector3& position = obstacleAt[k];
    const float distance = FlatDistance(position, state.position);
    const float reach = agent.agentRadius + obstacle.radius() + agent.maxSpeed * seconds +
                        kContactSlackInRadii * largestRadius;
    if (distance < reach) {
        contacts.push_back({static_cast<unsigned short>(index), static_cast<unsigned short>(filed)});
    }
    if (distance < range && position.y - state.position.y < agent.agentHeight &&
        state.position.y - position.y < obstacle.height()) {
        neighbours.push_back({position, Vector3::zero(), obstacle.radius(), distance});
    }
}

// Whether this step samples velocities afresh, or keeps the change sampled last.
bool Crowd::NeedsAvoidance(const NavMeshAgent* agent) {
    AgentState& state = *agent->state;
    bool close = false;
    for (const Neighbour& neighbour : neighbours) {
        close = close || neighbour.distance < agent->agentRadius * kCloseInRadii;
    }
    // Braking into the destination: a kept change would carry the agent past it.
    const bool braking = state.desiredVelocity.magnitude() < agent->maxSpeed * 0.99f;
    if (close || braking || --state.stepsToAvoidance <= 0) {
        state.stepsToAvoidance = kAvoidanceIntervalSteps;
        return true;
    }
    return false;
}

// The walls round the agent, found again once it has walked a share of the range away from
// where they were found, or its areas changed. A new mesh places the agent afresh, which
// clears them.
void Crowd::KeepBoundary(const NavMeshAgent* agent) {
    AgentState& state = *agent->state;
    const dtQueryFilter* filter = NavMesh::Filter(agent->areas);
    const float range = agent->agentRadius * kQueryRangeInRadii;
    const float* centre = state.boundary.getCenter();
    if (state.boundaryFilter != filter ||
        FlatDistance(Vector3(centre[0], centre[1], centre[2]), state.position) > range * 0.25f) {
        state.boundary.update(state.corridor.getFirstPoly(), Raw(state.position), range, NavMesh::Query(), filter);
        state.boundaryFilter = filter;
    }
}

// Samples velocities near the wanted one that keep clear of neighbours and walls; keeps the
// change from the wanted velocity.
void Crowd::SampleAvoidance(const NavMeshAgent* agent) {
    AgentState& state = *agent->state;
    avoidance->reset();
    for (const Neighbour& neighbour : neighbours) {
        avoidance->addCircle(Raw(neighbour.position), neighbour.radius, Raw(neighbour.velocity),
                             Raw(neighbour.velocity));
    }
    for (int i = 0; i < state.boundary.getSegmentCount(); ++i) {
        const float* segment = state.boundary.getSegment(i);
        if (dtTriArea2D(Raw(state.position), segment, segment + 3) < 0.0f) {
            continue;
        }
        avoidance->addSegment(segment, segment + 3);
    }
    Vector3 chosen = state.desiredVelocity;
    const dtObstacleAvoidanceParams params = AvoidanceParams();
    avoidance->sampleVelocityAdaptive(Raw(state.position), agent->agentRadius, agent->maxSpeed, Raw(state.velocity),
                                      Raw(state.desiredVelocity), Raw(chosen), &params);
    state.avoidance = chosen - state.desiredVelocity;
}

// ---- the neighbour grid and separation ----------------------------------------------------

// Files every placed agent, then every obstacle, numbered after the agents.
void Crowd::FillGrid() {
    largestRadius = 0.0f;
    for (const NavMeshAgent* agent : agents) {
        largestRadius = std::max(largestRadius, agent->agentRadius);
    }
    for (const NavMeshObstacle* obstacle : obstacles) {
        largestRadius = std::max(largestRadius, obstacle->radius());
    }
    const float cellSize = std::max(largestRadius, 0.01f) * kGridCellInRadii;
    const int capacity = static_cast<int>(agents.size() + obstacles.size()) * kGridCellsPerAgent;
    // Made again only when the crowd outgrows it or its members grow wider.
    if (capacity > gridCapacity || cellSize > gridCellSize) {
        gridCapacity = std::max(capacity, gridCapacity * 2);
        gridCellSize = std::max(cellSize, gridCellSize);
        // Detour's init does not free a grid's old buffers: make a new grid.
        dtFreeProximityGrid(grid);
        grid = dtAllocProximityGrid();
        grid->init(gridCapacity, gridCellSize);
        found.resize(static_cast<size_t>(gridCapacity));
        contacts.reserve(static_cast<size_t>(gridCapacity) * kMaxNeighbours);
        obstacleAt.reserve(static_cast<size_t>(gridCapacity));
    }
    grid->clear();
    for (size_t i = 0; i < agents.size(); ++i) {
        const AgentState& state = *agents[i]->state;
        if (state.placed) {
            File(i, state.position, agents[i]->agentRadius);
        }
    }
    obstacleAt.resize(obstacles.size());
    for (size_t k = 0; k < obstacles.size(); ++k) {
        obstacleAt[k] = obstacles[k]->transform().position();
        File(agents.size() + k, obstacleAt[k], obstacles[k]->radius());
    }
}

void Crowd::File(size_t id, const Vector3& at, float radius) {
    grid->addItem(static_cast<unsigned short>(id), at.x - radius, at.z - radius, at.x + radius, at.z + radius);
}

// The agents filed within range of centre, in no particular order.
int Crowd::QueryGrid(const Vector3& centre, float range) {
    return grid->queryItems(centre.x - range, centre.z - range, centre.x + range, centre.z + range, found.data(),
                            static_cast<int>(found.size()));
}

// Pushes overlapping agents apart, and agents out of obstacles, among the pairs filed while
// gathering neighbours.
void Crowd::Separate() {
    pushes.assign(agents.size(), Vector3::zero());
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        std::fill(pushes.begin(), pushes.end(), Vector3::zero());
        for (const Contact& contact : contacts) {
            if (contact.second >= agents.size()) {
                PushOutOfObstacle(contact);
            } else {
                PushApart(contact);
            }
        }
        bool pushed = false;
        for (size_t i = 0; i < agents.size(); ++i) {
            agents[i]->state->nextPosition += pushes[i];
            pushed = pushed || pushes[i] != Vector3::zero();
        }
        // Nobody overlaps any more: further passes would push nobody.
        if (!pushed) {
            break;
        }
    }
}

void Crowd::PushApart(const Contact& contact) {
    const NavMeshAgent& first = *agents[contact.first];
    const NavMeshAgent& second = *agents[contact.second];
    Vector3 apart = Flat(first.state->nextPosition - second.state->nextPosition);
    float distance = apart.magnitude();
    const float overlap = first.agentRadius + second.agentRadius - distance;
    if (overlap <= 0.0f) {
        return;
    }
    if (distance < 1e-4f) {
        // Exactly on top of each other: split them by their order.
        apart = Vector3::left();
        distance = 1.0f;
    }
    const Vector3 push = apart / distance * overlap;
    pushes[contact.first] += push * GivesWay(first, second);
    pushes[contact.second] -= push * GivesWay(second, first);
}

void Crowd::PushOutOfObstacle(const Contact& contact) {
    const NavMeshAgent& agent = *agents[contact.first];
    const size_t k = contact.second - agents.size();
    const Vector3 apart = Flat(agent.state->nextPosition - obstacleAt[k]);
    const float distance = apart.magnitude();
    const float overlap = agent.agentRadius + obstacles[k]->radius() - distance;
    if (overlap > 0.0f && distance > 1e-4f) {
        pushes[contact.first] += apart / distance * overlap;
    }
}

// Slides along the mesh to the new position and moves and turns the object.
void Crowd::Move(NavMeshAgent* agent, float seconds) {
    AgentState& state = *agent->state;
    dtNavMeshQuery* query = NavMesh::Query();
    const dtQueryFilter* filter = NavMesh::Filter(agent->areas);
    state.corridor.movePosition(Raw(state.nextPosition), query, filter);
    const Vector3 reached(state.corridor.getPos()[0], state.corridor.getPos()[1], state.corridor.getPos()[2]);
    state.position = reached;
    if (!state.hasPath) {
        state.corridor.reset(state.corridor.getFirstPoly(), Raw(reached));
    }
    Transform& transform = agent->transform();
    transform.SetPosition(reached);
    const Vector3 travel = Flat(state.velocity);
    if (travel.magnitude() > kTurnSpeedThreshold) {
        const Quaternion facing = Quaternion::LookRotation(travel);
        transform.SetRotation(Quaternion::RotateTowards(transform.rotation(), facing, agent->turnSpeed * seconds));
    }
    state.syncedVersion = transform.version();
}

}  // namespace engine
