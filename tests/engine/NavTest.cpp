/*
 * Runs navigation end to end: colliders are turned into a mesh, agents are given destinations, and
 * fixed-length frames are stepped while positions are watched. Build has to come after the
 * colliders it should see, and an agent accepts a destination only once a mesh exists. Movement
 * tests check the route as well as the arrival, since an agent that cuts through a wall also
 * arrives. Avoidance tests compare distances between centres with the sum of the radii, less a
 * small allowance. Tests that loop over cases reset the application each time, so no agent or
 * obstacle leaks into the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Used both as the fixed time step and as the frame length, so 50 steps are one simulated second.
constexpr float kStep = 0.02f;
// Layer numbers are bit positions in the walkable mask. The ground and wall layers are put in it
// and kOtherLayer is kept out, which lets a test show that a layer is ignored.
constexpr int kGroundLayer = 14;
constexpr int kWallLayer = 9;
constexpr int kOtherLayer = 20;

class NavTest : public EngineTest {
protected:
    // The looping tests repeat the time step line after Application::Reset, because SetUp runs
    // once per test and not once per case.
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(kStep);
    }

    // Position is the box's centre, so its top lies at y plus half the height. The collider is
    // returned for further setup through its object; the caller does not own it.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int layer) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A 20 by 20 floor with its top at y = 0.
    static void Floor() { Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, kGroundLayer); }

    static NavMeshBuildSettings Settings() {
        NavMeshBuildSettings settings;
        // Walls must be build sources too. Left out of the mask they would be ignored, and the
        // mesh would run straight through them.
        settings.walkableLayerMask = (1 << kGroundLayer) | (1 << kWallLayer);
        return settings;
    }

    static NavMeshAgent* Agent(const std::string& name, Vector3 position, float speed = 3.5f) {
        GameObject* object = GameObject::Create(name);
        // The position comes before the component because an agent added while a mesh exists is
        // placed on it at once, without waiting for a step.
        object->transform().SetPosition(position);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        // Two such agents touch with their centres 0.8 apart, the figure behind the spacing checks
        // below.
        agent->SetRadius(0.4f);
        return agent;
    }

    void Steps(int count) { Frames(count, kStep); }

    // Steps until the agent arrives or the steps run out; calls watch after each.
    template <class Watch>
    int WalkUntilArrived(NavMeshAgent* agent, int maxSteps, Watch&& watch) {
        for (int i = 0; i < maxSteps; ++i) {
            Steps(1);
            watch();
            // Losing the path is taken as arrival, so a path dropped for another reason ends the
            // walk as well; callers therefore check the final position too. The arriving step is
            // still watched. Arriving on the last step and running out both return maxSteps, which
            // is why tests ask for strictly fewer.
            if (!agent->hasPath()) {
                return i + 1;
            }
        }
        return maxSteps;
    }
};

TEST_F(NavTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    NavMeshHit hit;
    // Asked before any mesh has been built, the query must answer false instead of failing.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero(), hit, 10.0f));
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    struct Case {
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool found;
    };
    // The point 3 m above the floor is out of reach at 1 m and found at 5 m. The floor ends at x =
    // 10, so x = 12 behaves the same way. Area mask 1 admits the floor's area, while mask 0 admits
    // nothing, however close the mesh is.
    const Case cases[] = {
        {{1.0f, 0.5f, 2.0f}, 1.0f, NavMesh::AllAreas, true},
        {{1.0f, 3.0f, 2.0f}, 1.0f, NavMesh::AllAreas, false},
        {{1.0f, 3.0f, 2.0f}, 5.0f, NavMesh::AllAreas, true},
        {{12.0f, 0.0f, 0.0f}, 1.0f, NavMesh::AllAreas, false},
        {{12.0f, 0.0f, 0.0f}, 5.0f, 1, true},
        {{1.0f, 0.5f, 2.0f}, 1.0f, 0, false},
    };
    for (const Case& c : cases) {
        const bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask);
        EXPECT_EQ(found, c.found) << c.point.x << " " << c.point.y << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit, c.found);
        if (found) {
            // The allowance is for a mesh that does not lie exactly on the collider's top.
            EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.point), 1e-4f);
        }
    }
    // The mesh keeps the agent radius clear of the floor's edge.
    ASSERT_TRUE(NavMesh::SamplePosition({12.0f, 0.0f, 0.0f}, hit, 5.0f));
    // Together the two bounds say that the edge is pulled in by at least one agent radius but less
    // than two.
    EXPECT_LE(hit.position.x, 10.0f - Settings().agentRadius);
    EXPECT_GT(hit.position.x, 10.0f - 2.0f * Settings().agentRadius);
}

TEST_F(NavTest, TheMeshIsBuiltFromWalkableLayersAndMarkedSourcesOnly) {
    // Each 8 m platform stands 20 m from the next, leaving 12 m gaps, so a query reaching 0.5 m
    // can only find the platform it is aimed at.
    Box("Ground", {0.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, kGroundLayer);
    // The layer is outside the mask, and the NavMeshSource component alone brings this platform
    // in. The next one is the same without the marker.
    Box("Marked", {20.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, kOtherLayer)->gameObject().AddComponent<NavMeshSource>();
    Box("Unmarked", {40.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, kOtherLayer);
    BoxCollider* crate = Box("Crate", {60.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, kGroundLayer);
    // On a walkable layer, yet left out: a body may move after the build, and being kinematic does
    // not change that. The trigger below is left out as well.
    crate->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    BoxCollider* zone = Box("Zone", {80.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, kGroundLayer);
    zone->SetIsTrigger(true);
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({20.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({40.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({60.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({80.0f, 0.0f, 0.0f}, hit, 0.5f));
}

TEST_F(NavTest, AnAgentWalksRoundAWallToItsDestinationFacingItsTravel) {
    Floor();
    // A wall across the floor with a gap at the +x end.
    Box("Wall", {-2.0f, 1.0f, 0.0f}, {16.0f, 2.0f, 1.0f}, kWallLayer);
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshAgent* agent = Agent("Walker", {0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(agent->hasPath());
    // The destination read back may have been moved onto the mesh, so it is compared with some
    // slack.
    EXPECT_NEAR(agent->destination().z, 5.0f, 0.1f);

    float furthestX = 0.0f;
    bool crossedTheWall = false;
    int facingChecks = 0;
    const Transform& transform = agent->transform();
    const int steps = WalkUntilArrived(agent, 1000, [&] {
        const Vector3 at = transform.position();
        furthestX = std::max(furthestX, at.x);
        // The wall spans x from -10 to 6 and is 1 m thick. A centre within 0.5 + 0.4 = 0.9 of its
        // middle line and left of x = 6 means the agent's body has entered the wall.
        crossedTheWall |= std::fabs(at.z) < 0.5f + agent->radius() && at.x < 6.0f;
        const Vector3 velocity = agent->velocity();
        // Facing is judged only at a good speed, because the direction of a small velocity says
        // little. A dot product of 0.8 lets the body lag about 37 degrees behind its travel in a
        // turn.
        if (velocity.magnitude() > 2.0f && facingChecks < 200) {
            ++facingChecks;
            EXPECT_GT(Vector3::Dot(transform.forward(), velocity.normalized()), 0.8f);
        }
        EXPECT_LE(velocity.magnitude(), agent->speed() + 1e-3f);
    });
    EXPECT_LT(steps, 1000);
    EXPECT_FALSE(crossedTheWall);
    EXPECT_GT(furthestX, 6.0f);
    // Guards the check inside the callback: if the agent hardly reached 2 m/s, the facing would
    // have gone almost untested.
    EXPECT_GT(facingChecks, 50);
    EXPECT_LT(Vector3::Distance(transform.position(), {0.0f, 0.0f, 5.0f}), 0.2f);
    EXPECT_NEAR(transform.position().y, 0.0f, 0.15f);
    // Arrived: it stands still and has no path.
    Steps(50);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(agent->velocity().magnitude(), 0.05f);
}

// A fresh mesh numbers its polygons as the old one did, so a path kept from the old mesh would
// still pass Detour's checks and lead straight through the new wall: a rebuild re-places every
// agent and plans its path again on the new mesh.
TEST_F(NavTest, AnAgentWalkingWhenTheMeshIsRebuiltGoesRoundTheNewWall) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshAgent* agent = Agent("Walker", {0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, 5.0f}));
    // In 0.4 s at 3.5 m/s the agent covers at most 1.4 m, so it is under way but still well short
    // of z = 0, where the wall will stand.
    Steps(20);
    const Vector3 rebuiltAt = agent->transform().position();
    // Across the straight way, open at the +x end.
    Box("Wall", {-2.0f, 1.0f, 0.0f}, {16.0f, 2.0f, 1.0f}, kWallLayer);
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshHit hit;
    // Confirms that the wall really changed the mesh; without that, the walk below would prove
    // nothing.
    ASSERT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, 0.2f)) << "the wall cuts the new mesh";
    // No step has run since the build, so the rebuild itself must have renewed the path.
    EXPECT_TRUE(agent->hasPath());

    float walked = 0.0f;
    Vector3 last = rebuiltAt;
    bool crossedTheWall = false;
    const Transform& transform = agent->transform();
    const int steps = WalkUntilArrived(agent, 1000, [&] {
        const Vector3 at = transform.position();
        crossedTheWall |= std::fabs(at.z) < 0.5f + agent->radius() && at.x < 6.0f;
        // Asked against the new mesh at each step, so a path left over from the old one would be
        // caught as soon as it strays into the wall's cut.
        EXPECT_TRUE(NavMesh::SamplePosition(at, hit, 0.2f)) << at.x << " " << at.z;
        walked += Vector3::Distance(at, last);
        last = at;
    });
    EXPECT_LT(steps, 1000);
    EXPECT_FALSE(crossedTheWall);
    EXPECT_LT(Vector3::Distance(transform.position(), {0.0f, 0.0f, 5.0f}), 0.2f);
    // Round the wall's end, about 6 m aside: far longer than the straight line.
    EXPECT_GT(walked, Vector3::Distance(rebuiltAt, {0.0f, 0.0f, 5.0f}) + 6.0f);
}

TEST_F(NavTest, AStoppedAgentBrakesAndHoldsThenRunsOnAlongItsPath) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, 0.0f}, 2.0f);
    // At 4 m/s² a speed of 2 m/s takes 0.5 s, or 25 steps, to reach or to brake away. The 50 steps
    // below leave room for both.
    agent->SetAcceleration(4.0f);
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    Steps(50);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 0.05f);
    agent->SetStopped(true);
    Steps(50);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_LT(agent->velocity().magnitude(), 1e-3f);
    // Stopping only holds the agent back; the path must survive so that releasing it needs no new
    // destination.
    EXPECT_TRUE(agent->hasPath());
    const Vector3 held = agent->transform().position();
    Steps(20);
    EXPECT_EQ(agent->transform().position(), held);

    // A velocity set from outside is cut to the agent's own speed, here from 10 to 2. It is zeroed
    // again afterwards so that the agent sets off from rest.
    agent->SetVelocity({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-4f);
    agent->SetVelocity(Vector3::zero());
    agent->SetStopped(false);
    WalkUntilArrived(agent, 500, [] {});
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {6.0f, 0.0f, 0.0f}), 0.2f);
}

TEST_F(NavTest, MovingTheObjectByHandPutsTheAgentThereAndItWalksOnFromThere) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, -6.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 6.0f}));
    Steps(10);
    // Writing the transform directly bypasses the agent, which has to notice at the next step. If
    // it trusted its own stored position, it would pull the object back.
    agent->transform().SetPosition({6.0f, 0.0f, -6.0f});
    Steps(1);
    // The allowance covers the walking done in that same step, at most 3.5 * 0.02 = 0.07 m, and
    // the snap to the mesh.
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {6.0f, 0.0f, -6.0f}), 0.2f);
    EXPECT_TRUE(agent->hasPath());
    // Hidden far off the mesh it waits; brought back it is placed again.
    agent->transform().SetPosition({0.0f, -500.0f, 0.0f});
    Steps(5);
    EXPECT_FALSE(agent->isOnNavMesh());
    // While off the mesh the agent must leave the transform alone, not drag it to the nearest mesh
    // point.
    EXPECT_EQ(agent->transform().position(), Vector3(0.0f, -500.0f, 0.0f));
    agent->transform().SetPosition({6.0f, 0.0f, -6.0f});
    Steps(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    // No destination is set again: the one given before the object was hidden must still be in
    // force.
    WalkUntilArrived(agent, 500, [] {});
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {6.0f, 0.0f, 6.0f}), 0.2f);
}

TEST_F(NavTest, AgentsWalkRoundAnObstacleInTheirWay) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    GameObject* standing = GameObject::Create("Standing");
    auto* obstacle = standing->AddComponent<NavMeshObstacle>();
    obstacle->SetRadius(0.6f);
    // Starting 0.05 off the line avoids a perfectly head-on approach, which would favour neither
    // side of the obstacle.
    NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, 0.05f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    float nearest = 100.0f;
    WalkUntilArrived(agent, 800, [&] {
        nearest = std::min(nearest, Vector3::Distance(agent->transform().position(), Vector3::zero()));
    });
    // The radii add up to 0.4 + 0.6 = 1.0, so the centres may come no closer than 0.95.
    EXPECT_GE(nearest, agent->radius() + obstacle->radius() - 0.05f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {6.0f, 0.0f, 0.0f}), 0.2f);

    // Switched off, it is walked through.
    obstacle->SetEnabled(false);
    ASSERT_TRUE(agent->SetDestination({-6.0f, 0.0f, 0.05f}));
    nearest = 100.0f;
    WalkUntilArrived(agent, 800, [&] {
        nearest = std::min(nearest, Vector3::Distance(agent->transform().position(), Vector3::zero()));
    });
    EXPECT_LT(nearest, 0.3f);
}

TEST_F(NavTest, TheLessImportantAgentGivesWayHeadOn) {
    struct Case {
        int eastbound;
        int westbound;
    };
    // A lower number means more important. Running the pair both ways round shows that the result
    // follows the priority and not the direction of travel or the order of creation.
    for (const Case c : {Case{10, 60}, Case{60, 10}}) {
        Application::Reset();
        Time::SetFixedDeltaTime(kStep);
        Floor();
        ASSERT_TRUE(NavMesh::Build(Settings()));
        NavMeshAgent* east = Agent("East", {-6.0f, 0.0f, 0.0f});
        NavMeshAgent* west = Agent("West", {6.0f, 0.0f, 0.0f});
        east->SetAvoidancePriority(c.eastbound);
        west->SetAvoidancePriority(c.westbound);
        ASSERT_TRUE(east->SetDestination({6.0f, 0.0f, 0.0f}));
        ASSERT_TRUE(west->SetDestination({-6.0f, 0.0f, 0.0f}));
        float eastSwerve = 0.0f;
        float westSwerve = 0.0f;
        float closest = 100.0f;
        // A fixed 8 s, where the straight 12 m take about 3.5 s, leaves time for the swerve and
        // for both to arrive. The loop does not stop at the first arrival because both are
        // measured.
        for (int i = 0; i < 400; ++i) {
            Steps(1);
            eastSwerve = std::max(eastSwerve, std::fabs(east->transform().position().z));
            westSwerve = std::max(westSwerve, std::fabs(west->transform().position().z));
            closest = std::min(closest, Vector3::Distance(east->transform().position(), west->transform().position()));
        }
        const float important = c.eastbound < c.westbound ? eastSwerve : westSwerve;
        const float yielding = c.eastbound < c.westbound ? westSwerve : eastSwerve;
        // Nearly all of the swerve must fall to the yielding agent; an even split would fail the
        // first bound.
        EXPECT_LT(important, 0.05f) << c.eastbound << " against " << c.westbound;
        EXPECT_GT(yielding, 0.4f) << c.eastbound << " against " << c.westbound;
        EXPECT_GT(closest, east->radius() + west->radius() - 0.05f);
        EXPECT_LT(Vector3::Distance(east->transform().position(), {6.0f, 0.0f, 0.0f}), 0.3f);
        EXPECT_LT(Vector3::Distance(west->transform().position(), {-6.0f, 0.0f, 0.0f}), 0.3f);
    }
}

TEST_F(NavTest, ADisabledAgentStandsStillAndForgetsItsPath) {
    Floor();
    // This agent is created before any mesh exists. Its destination is refused and not kept for
    // later, but the agent itself joins the mesh after the build without being created again.
    NavMeshAgent* early = Agent("Early", {-6.0f, 0.0f, 3.0f});
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({6.0f, 0.0f, 3.0f}));
    ASSERT_TRUE(NavMesh::Build(Settings()));
    Steps(1);
    EXPECT_TRUE(early->isOnNavMesh());

    NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    Steps(10);
    agent->SetEnabled(false);
    // Disabling takes effect at once, with no step in between, and gives up both the path and the
    // place on the mesh.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    const Vector3 left = agent->transform().position();
    Steps(20);
    EXPECT_EQ(agent->transform().position(), left);
    agent->SetEnabled(true);
    Steps(20);
    // Enabling again does not bring the old path back, so the agent stays put until it gets a new
    // destination.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->transform().position(), left);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(NavTest, TimeScaleZeroHoldsAgents) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    // The agent must already be moving, otherwise standing still at time scale zero would prove
    // nothing.
    Steps(5);
    Time::SetTimeScale(0.0f);
    const Vector3 held = agent->transform().position();
    Steps(20);
    EXPECT_EQ(agent->transform().position(), held);
}

TEST_F(NavTest, ACrowdCrossesThroughAGapInAWallAndEveryoneArrivesWithoutPassingThroughIt) {
    Floor();
    // A wall across the floor at z = 0 with a 3 m gap in the middle.
    Box("WallLeft", {-5.75f, 1.0f, 0.0f}, {8.5f, 2.0f, 0.6f}, kWallLayer);
    // The walls end at x = -1.5 and x = 1.5. Three agents side by side need 2.4 m of that gap, so
    // twelve have to queue and jostle.
    Box("WallRight", {5.75f, 1.0f, 0.0f}, {8.5f, 2.0f, 0.6f}, kWallLayer);
    ASSERT_TRUE(NavMesh::Build(Settings()));
    constexpr int kWalkers = 12;
    std::vector<NavMeshAgent*> walkers;
    std::vector<Vector3> goals;
    for (int i = 0; i < kWalkers; ++i) {
        // Six columns 2.8 m apart, from -7 to 7, in two rows. Each goal is the start mirrored
        // through the origin, so walker 0 goes from (-7, -6) to (7, 6) and all the straight lines
        // meet in the middle of the gap.
        const float x = -7.0f + 14.0f * static_cast<float>(i % 6) / 5.0f;
        const float z = i < 6 ? -6.0f : -8.0f;
        NavMeshAgent* walker = Agent("Walker" + std::to_string(i), {x, 0.0f, z});
        // Priorities run from 40 to 51 without a tie, so in any meeting one of the two is the one
        // to yield.
        walker->SetAvoidancePriority(40 + i);
        goals.push_back({-x, 0.0f, -z});
        ASSERT_TRUE(walker->SetDestination(goals.back()));
        walkers.push_back(walker);
    }
    bool inWall = false;
    int arrived = 0;
    for (int step = 0; step < 2000 && arrived < kWalkers; ++step) {
        Steps(1);
        // Counted afresh after each step. Carried over, a walker that arrived early would be
        // counted again and again and end the loop too soon.
        arrived = 0;
        for (const NavMeshAgent* walker : walkers) {
            const Vector3 at = walker->transform().position();
            inWall |= std::fabs(at.z) < 0.3f && std::fabs(at.x) > 1.5f;
            arrived += walker->hasPath() ? 0 : 1;
        }
    }
    EXPECT_EQ(arrived, kWalkers);
    EXPECT_FALSE(inWall);
    for (int i = 0; i < kWalkers; ++i) {
        // Height is dropped before comparing because the goals lie at y = 0 and the mesh may sit
        // slightly off it.
        const Vector3 at = walkers[static_cast<size_t>(i)]->transform().position();
        EXPECT_LT(Vector3::Distance(Vector3(at.x, 0.0f, at.z), goals[static_cast<size_t>(i)]), 0.1f) << "walker " << i;
    }
}

// Corners along the path are kept for a few steps: a new destination must not wait for them.
TEST_F(NavTest, ANewDestinationTurnsTheAgentAtTheNextStep) {
    // Each of the steps between two findings of the corners.
    for (int extraSteps = 0; extraSteps < 4; ++extraSteps) {
        Application::Reset();
        Time::SetFixedDeltaTime(kStep);
        Floor();
        ASSERT_TRUE(NavMesh::Build(Settings()));
        NavMeshAgent* agent = Agent("Walker", {-8.0f, 0.0f, 0.0f});
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
        // Four runs of 40 to 43 steps turn the agent round at four consecutive points of the
        // corner refresh, so a wait in any of them would show.
        Steps(40 + extraSteps);
        const float eastward = agent->velocity().x;
        ASSERT_GT(eastward, agent->speed() * 0.9f);
        ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 0.0f}));
        Steps(1);
        // A single step must already take off half of what the acceleration allows. At 8 m/s², for
        // example, that is 0.5 * 8 * 0.02 = 0.08 m/s.
        EXPECT_LT(agent->velocity().x, eastward - 0.5f * agent->acceleration() * kStep) << extraSteps;
    }
}

TEST_F(NavTest, OverlappingAgentsAreSplitApartAndTheLessImportantGivesWay) {
    struct Case {
        float apart;  // along x, at the start
        int first;
        int second;
    };
    // Touching agents are 0.8 apart, so a start 0.2 apart leaves 0.6 to make up: 0.3 each between
    // equals. At 0.3 apart with 10 against 60, the second moves the whole 0.5. Rows with 0 apart
    // have no direction between the centres to push along, so one has to be chosen.
    const Case cases[] = {{0.2f, 50, 50}, {0.0f, 50, 50}, {0.3f, 10, 60}, {0.3f, 60, 10}, {0.0f, 60, 10}};
    for (const Case& c : cases) {
        Application::Reset();
        Time::SetFixedDeltaTime(kStep);
        Floor();
        ASSERT_TRUE(NavMesh::Build(Settings()));
        NavMeshAgent* first = Agent("First", {0.0f, 0.0f, 0.0f});
        NavMeshAgent* second = Agent("Second", {c.apart, 0.0f, 0.0f});
        first->SetAvoidancePriority(c.first);
        second->SetAvoidancePriority(c.second);
        // Read back after creation instead of taken from the table, so that a shift from placing
        // the agents on the mesh is not counted as being pushed.
        const Vector3 firstFrom = first->transform().position();
        const Vector3 secondFrom = second->transform().position();
        Steps(1);
        const Vector3 firstAt = first->transform().position();
        const Vector3 secondAt = second->transform().position();
        const std::string label = std::to_string(c.apart) + " " + std::to_string(c.first) + "/" + std::to_string(c.second);
        // One step has to be enough, and the agents have no destination, so the separation cannot
        // come from walking.
        EXPECT_GE(Vector3::Distance(firstAt, secondAt), first->radius() + second->radius() - 0.01f) << label;
        const float firstMoved = Vector3::Distance(firstAt, firstFrom);
        const float secondMoved = Vector3::Distance(secondAt, secondFrom);
        if (c.first == c.second) {
            EXPECT_NEAR(firstMoved, secondMoved, 0.02f) << label;
        } else {
            const float important = c.first < c.second ? firstMoved : secondMoved;
            EXPECT_LT(important, 1e-3f) << label;
        }
    }
}

TEST_F(NavTest, APileOfAgentsSpreadsUntilNoneOverlaps) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    std::vector<NavMeshAgent*> pile;
    for (int i = 0; i < 10; ++i) {
        // Neighbours start about 0.028 apart and the two ends about 0.25, so every pair overlaps
        // at first.
        const float offset = 0.02f * static_cast<float>(i);
        pile.push_back(Agent("Piled" + std::to_string(i), {offset, 0.0f, -offset}));
    }
    // Freeing one pair can press its members into others, so the pile gets a second to settle
    // where a lone pair gets one step.
    Steps(50);
    for (size_t i = 0; i < pile.size(); ++i) {
        for (size_t j = i + 1; j < pile.size(); ++j) {
            EXPECT_GE(Vector3::Distance(pile[i]->transform().position(), pile[j]->transform().position()),
                      pile[i]->radius() + pile[j]->radius() - 0.05f)
                << i << " and " << j;
        }
    }
}

TEST_F(NavTest, AnAgentStandingInsideAnObstacleIsPushedOut) {
    Floor();
    ASSERT_TRUE(NavMesh::Build(Settings()));
    GameObject* standing = GameObject::Create("Standing");
    auto* obstacle = standing->AddComponent<NavMeshObstacle>();
    obstacle->SetRadius(0.6f);
    // The agent starts 0.3 from the obstacle's centre and must stand about 1.0 away after a single
    // step, though it has no destination to walk to.
    NavMeshAgent* agent = Agent("Walker", {0.3f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_GE(Vector3::Distance(agent->transform().position(), Vector3::zero()),
              agent->radius() + obstacle->radius() - 0.01f);
}

// A zombie carries its own obstacle, switched on while it stands: the agent never steers round
// or out of its own.
TEST_F(NavTest, AnObstacleOnTheAgentsOwnObjectLeavesItsWalkAsItWas) {
    // Steps for the walk without and with the obstacle, in that order, so that the two runs can be
    // compared at the end.
    int stepsTaken[2] = {0, 0};
    for (const bool ownObstacle : {false, true}) {
        Application::Reset();
        Time::SetFixedDeltaTime(kStep);
        Floor();
        ASSERT_TRUE(NavMesh::Build(Settings()));
        NavMeshAgent* agent = Agent("Walker", {-6.0f, 0.0f, 0.0f});
        if (ownObstacle) {
            // The obstacle shares the agent's centre and radius, a complete overlap. If it
            // counted, the agent would be pushed or steered aside, which the bound on z and the
            // step count would both reveal.
            agent->gameObject().AddComponent<NavMeshObstacle>()->SetRadius(agent->radius());
        }
        ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
        float widest = 0.0f;
        stepsTaken[ownObstacle ? 1 : 0] = WalkUntilArrived(agent, 500, [&] {
            widest = std::max(widest, std::fabs(agent->transform().position().z));
        });
        EXPECT_LT(widest, 1e-3f) << ownObstacle;
        EXPECT_LT(Vector3::Distance(agent->transform().position(), {6.0f, 0.0f, 0.0f}), 0.2f) << ownObstacle;
    }
    // Compared exactly: both runs use the same setup and time step, so even one extra step would
    // mean that the obstacle had an influence.
    EXPECT_EQ(stepsTaken[0], stepsTaken[1]);
}

}  // namespace
