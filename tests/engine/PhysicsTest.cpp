/*
 * Runs small scenes through the physics engine and checks what casts, bodies, contact callbacks
 * and joints report. Box, Sphere, Body and Ground build a scene, Steps moves it on by fixed steps,
 * and results are read from hits, transforms, velocities or the callback names that
 * ContactRecorder keeps. Expected numbers come from the geometry and the integration rule, so a
 * new size, position or kStep changes them too. The fixed step is set in SetUp, and a test that
 * resets the application midway sets it again. Ragdolls are built parent first, because a joint
 * needs the body it hangs from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Serves as both the fixed step and the frame length, so 50 steps make one second of game time.
constexpr float kStep = 0.02f;
// These are layer indexes, which SetLayer and IgnoreLayerCollision take as they are. Casts take a
// bit mask instead, written as 1 << index.
constexpr int kLayerA = 10;
constexpr int kLayerB = 12;
constexpr int kLayerC = 14;

// Writes each trigger and contact callback as "Event:otherName".
struct ContactRecorder : Behaviour {
    // Kept in order of arrival. Comparing the whole list also proves that nothing else was
    // reported, which Count alone does not.
    std::vector<std::string> events;
    // A copy of the latest enter, so contacts and velocity can be read after the callback has
    // returned. Exits leave it as it was.
    Collision lastCollision;
    void OnTriggerEnter(Collider* other) override { events.push_back("TriggerEnter:" + other->name()); }
    void OnTriggerStay(Collider* other) override { events.push_back("TriggerStay:" + other->name()); }
    void OnTriggerExit(Collider* other) override { events.push_back("TriggerExit:" + other->name()); }
    // Enter and exit are the only contact events recorded, so a body that lies still on the ground
    // adds nothing to the list.
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("CollisionEnter:" + collision.gameObject->name());
        lastCollision = collision;
    }
    void OnCollisionExit(const Collision& collision) override {
        events.push_back("CollisionExit:" + collision.gameObject->name());
    }
    // Matches the whole text, event and name together, such as "TriggerEnter:Walker".
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& e : events) {
            count += e == event ? 1 : 0;
        }
        return count;
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that nothing it does can overwrite the fixed step chosen
        // here.
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(kStep);
    }

    // The position is the centre of the box, so a unit box at z = 5 has its near face at 4.5.
    // Without a call to Body it has no Rigidbody and stays where it is put.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    // The Rigidbody goes on the collider's own object. Gravity is on by default, so tests that
    // want free floating bodies must turn it off.
    static Rigidbody* Body(Collider* collider, float mass = 1.0f) {
        auto* body = collider->gameObject().AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }

    // Centred half its thickness below zero, so the top face lies at y = 0 and a unit crate rests
    // with its centre at y = 0.5. It has no Rigidbody.
    static BoxCollider* Ground() { return Box("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

    // One fixed step per frame.
    void Steps(int count) { Frames(count, kStep); }
};

// Keeps the order of the hits, so comparing the names checks the order of the results as well.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->name());
    }
    return names;
}

// ---- casts --------------------------------------------------------------------------------

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOfTheMaskWithinTheLength) {
    Box("WallA", {0.0f, 0.0f, 5.0f}, Vector3::one(), kLayerA);
    Box("WallB", {0.0f, 0.0f, 10.0f}, Vector3::one(), kLayerB);
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // WallA's near face is at 4.5 and WallB's at 9.5, so a length of 4.0 stops short of the first
    // while 9.6 just reaches the second. A mask for WallB alone looks straight through WallA.
    const Case cases[] = {
        {Physics::AllLayers, Mathf::Infinity, "WallA", 4.5f},
        {1 << kLayerB, Mathf::Infinity, "WallB", 9.5f},
        {1 << kLayerC, Mathf::Infinity, nullptr, 0.0f},
        {1 << kLayerA, 4.0f, nullptr, 0.0f},
        {1 << kLayerB, 9.6f, "WallB", 9.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2, yet distances are expected in world units: the cast must
        // normalise it, or WallA would come out at 2.25 rather than 4.5.
        const bool found = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << "mask " << c.mask << " length " << c.maxDistance;
        if (found) {
            EXPECT_EQ(hit.collider->name(), c.expected);
            EXPECT_EQ(hit.transform, &hit.collider->transform());
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
            // The walls were built without a body, so the hit has a collider but no rigidbody.
            EXPECT_EQ(hit.rigidbody, nullptr);
        }
    }
}

TEST_F(PhysicsTest, RaycastAllGivesOneHitPerColliderInCreationOrder) {
    Box("Far", {0.0f, 0.0f, 10.0f});
    Box("Near", {0.0f, 0.0f, 5.0f});
    Box("Beside", {3.0f, 0.0f, 5.0f});
    Box("Behind", {0.0f, 0.0f, -5.0f});
    // Far was created first and so leads the result although Near is closer; a caller that wants
    // the closest hit must compare distances. Beside is off the line and Behind lies against the
    // direction.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Far", "Near"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3f);
    // The nearest face is at 4.5, so a length of 4 finds nothing.
    EXPECT_TRUE(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 4.0f).empty());
}

TEST_F(PhysicsTest, SphereCastAllSweepsAWideRayAndKeepsToTheMask) {
    // Both boxes lie beside the line of the cast but within the sphere's reach.
    Box("Crate", {0.8f, 0.0f, 5.0f}, Vector3::one(), kLayerA);
    Box("Barrel", {-0.8f, 0.0f, 8.0f}, Vector3::one(), kLayerB);
    Box("FarAside", {3.0f, 0.0f, 5.0f}, Vector3::one(), kLayerA);
    EXPECT_TRUE(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}).empty());

    // Crate spans x from 0.3 to 1.3, which a ray along x = 0 misses but a sphere of radius 0.5
    // touches. FarAside begins at x = 2.5 and stays out of reach.
    const std::vector<RaycastHit> both = Physics::SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Names(both), (std::vector<std::string>{"Crate", "Barrel"}));
    ASSERT_EQ(both.size(), 2u);
    // The distance is that of the sphere's centre at first touch. The sphere meets the edge at x =
    // 0.3, z = 4.5 when its centre is √(0.25 - 0.09) = 0.4 before it, so about 4.1.
    EXPECT_GT(both[0].distance, 4.0f);
    EXPECT_LT(both[0].distance, 4.6f);
    EXPECT_NEAR(both[0].point.x, 0.3f, 0.05f);

    const std::vector<RaycastHit> onlyB =
        Physics::SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, Mathf::Infinity, 1 << kLayerB);
    EXPECT_EQ(Names(onlyB), (std::vector<std::string>{"Barrel"}));
    // Barrel's face is at z = 7.5 and the sphere first touches it after about 7.1, beyond the
    // length of 6.
    EXPECT_TRUE(Physics::SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, 6.0f, 1 << kLayerB).empty());
}

TEST_F(PhysicsTest, SphereCastAllReportsCollidersOverlappingTheStartAtDistanceZero) {
    // The box spans z from -0.2 to 0.8 and holds the start point. An overlap at the start has no
    // surface hit to describe, so it comes back with distance 0, a zero point and a normal against
    // the direction of the cast.
    Box("Around", {0.0f, 0.0f, 0.3f});
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, 5.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Around"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector3::zero());
    EXPECT_EQ(hits[0].normal, Vector3(0.0f, 0.0f, -1.0f));
}

TEST_F(PhysicsTest, CastsSeeTriggersButNeverCollidersThatAreOff) {
    BoxCollider* zone = Box("Zone", {0.0f, 0.0f, 3.0f});
    zone->SetIsTrigger(true);
    BoxCollider* off = Box("Off", {0.0f, 0.0f, 6.0f});
    // Off is switched off as a component and Hidden through its object; either way the collider
    // must vanish from casts while it stays in the scene.
    off->SetEnabled(false);
    BoxCollider* hidden = Box("Hidden", {0.0f, 0.0f, 8.0f});
    hidden->gameObject().SetActive(false);
    Box("Wall", {0.0f, 0.0f, 10.0f});
    const Vector3 origin(0.0f, 0.0f, 0.0f);
    const Vector3 forward(0.0f, 0.0f, 1.0f);

    EXPECT_EQ(Names(Physics::RaycastAll(origin, forward)), (std::vector<std::string>{"Zone", "Wall"}));
    EXPECT_EQ(Names(Physics::SphereCastAll(origin, 0.2f, forward)), (std::vector<std::string>{"Zone", "Wall"}));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(origin, forward)), (std::vector<std::string>{"Wall"}));
    // The switch is global to Physics, and the last check expects Zone again, so it must be back
    // on by then.
    Physics::SetQueriesHitTriggers(true);

    off->SetEnabled(true);
    hidden->gameObject().SetActive(true);
    // The two return at their place in creation order, not at the end of the list as if they were
    // new.
    EXPECT_EQ(Names(Physics::RaycastAll(origin, forward)), (std::vector<std::string>{"Zone", "Off", "Hidden", "Wall"}));
}

TEST_F(PhysicsTest, ARayStartingInsideAShapeDoesNotHitIt) {
    // The box reaches 1 from the origin and the ball 1.5, so the ray starts inside both. Unlike a
    // sphere cast, a ray reports no overlap at its start, which leaves just the wall.
    Box("Inside", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    Sphere("Ball", {0.0f, 0.0f, 0.0f}, 1.5f);
    Box("Wall", {0.0f, 0.0f, 6.0f});
    EXPECT_EQ(Names(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})), (std::vector<std::string>{"Wall"}));
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsWithScaleCentreAndSize) {
    BoxCollider* box = Box("Box", {0.0f, 0.0f, 5.0f});
    // Gives -1 for a miss, which no real distance can be. No step runs between the changes below
    // and these casts, so queries must see a new pose or size at once.
    const auto distance = [] {
        RaycastHit hit;
        return Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    box->transform().SetPosition({0.0f, 0.0f, 7.0f});
    EXPECT_NEAR(distance(), 6.5f, 1e-3f);
    box->transform().SetLocalScale({1.0f, 1.0f, 2.0f});
    // Scaling z by 2 makes the half length 1, so the near face moves from 6.5 to 7 - 1 = 6.
    EXPECT_NEAR(distance(), 6.0f, 1e-3f);
    box->SetCenter({0.0f, 0.0f, -0.5f});  // scaled by 2 along z
    // The centre shifts by -0.5 × 2 = -1 to z = 6, and the half length of 1 puts the face at 5.
    EXPECT_NEAR(distance(), 5.0f, 1e-3f);
    box->SetSize({1.0f, 1.0f, 3.0f});  // 6 long around z = 6
    EXPECT_NEAR(distance(), 3.0f, 1e-3f);
    EXPECT_NEAR(box->bounds().min().z, 3.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().max().z, 9.0f, 1e-4f);
    box->SetEnabled(false);
    EXPECT_EQ(distance(), -1.0f);
    // A collider that is off reports bounds of zero size, not the last ones it had.
    EXPECT_EQ(box->bounds().size(), Vector3::zero());
}

TEST_F(PhysicsTest, ShapesOfEachKindAreHitWhereTheirSurfacesAre) {
    GameObject* capsuleObject = GameObject::Create("Capsule");
    capsuleObject->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes both caps. Lying along z, the capsule reaches 1.5 either side of its
    // centre at 5, so the ray meets it at 3.5.
    capsule->SetHeight(3.0f);
    capsule->SetDirection(2);  // lies along the ray: its cap is 1.5 before its centre

    GameObject* meshObject = GameObject::Create("Floor");
    auto* mesh = meshObject->AddComponent<MeshCollider>();
    // A quad at y = -2 facing up, wound clockwise seen from above.
    mesh->SetMesh({{-5.0f, -2.0f, -5.0f}, {-5.0f, -2.0f, 5.0f}, {5.0f, -2.0f, 5.0f}, {5.0f, -2.0f, -5.0f}},
                  {0, 1, 2, 0, 2, 3});
    // The ball's lowest point is at y = 3. The upward cast from y = -4 is limited to a length of
    // 3, so it crosses the quad after 2 and ends well before the ball, and a miss there speaks for
    // the quad alone.
    Sphere("Ball", {0.0f, 4.0f, 0.0f}, 1.0f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-2f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // Back faces are not hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, -4.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, hit, 3.0f));
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-2f);
    EXPECT_NEAR(mesh->bounds().size().x, 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, HitsOnABodyNameTheChildColliderAndTheBody) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    crate->AddComponent<BoxCollider>();
    GameObject* lid = GameObject::Create("Lid");
    lid->transform().SetParent(&crate->transform(), false);
    lid->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    lid->SetLayer(kLayerA);
    // The lid has a collider but no body of its own, so the collider attaches to the body on its
    // parent.
    auto* lidBox = lid->AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider, lidBox);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(lidBox->attachedRigidbody(), body);
    // Masks go by the layer of the collider's own object. This ray at y = 0 meets the crate's box,
    // which is not on the lid's layer, so it misses even though the lid belongs to the same body.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, Mathf::Infinity, 1 << kLayerA));
    ASSERT_TRUE(Physics::Raycast({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, Mathf::Infinity, 1 << kLayerA));
    EXPECT_EQ(hit.collider, lidBox);
}

TEST_F(PhysicsTest, OverlapSphereListsTouchingCollidersOfTheMaskInCreationOrder) {
    Box("Second", {1.2f, 0.0f, 0.0f}, Vector3::one(), kLayerA);
    Box("First", {-1.2f, 0.0f, 0.0f}, Vector3::one(), kLayerB);
    Box("Out", {3.0f, 0.0f, 0.0f});
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (const Collider* c : found) {
            result.push_back(c->name());
        }
        return result;
    };
    // The near faces are at 1.2 - 0.5 = 0.7 on either side, within a radius of 1 but outside the
    // 0.5 used last. Second comes first because it was created first.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero(), 1.0f)), (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero(), 1.0f, 1 << kLayerB)), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 0.5f).empty());
}

// ---- bodies -------------------------------------------------------------------------------

TEST_F(PhysicsTest, ABodyFallsUnderGravityAndWritesItsPoseToTheTransform) {
    Rigidbody* faller = Body(Sphere("Faller", {0.0f, 100.0f, 0.0f}, 0.5f));
    Rigidbody* floater = Body(Sphere("Floater", {5.0f, 100.0f, 0.0f}, 0.5f));
    floater->SetUseGravity(false);
    constexpr int kSteps = 50;
    Steps(kSteps);
    // Semi-implicit Euler: each step adds g*dt to the speed, then moves by the new speed.
    const float fallen = 9.81f * kStep * kStep * kSteps * (kSteps + 1) / 2.0f;
    EXPECT_NEAR(faller->transform().position().y, 100.0f - fallen, 1e-2f);
    EXPECT_NEAR(faller->velocity().y, -9.81f * kStep * kSteps, 1e-3f);
    EXPECT_NEAR(faller->position().y, faller->transform().position().y, 1e-4f);
    EXPECT_EQ(floater->transform().position(), Vector3(5.0f, 100.0f, 0.0f));
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsForceAccelerationImpulseOrVelocity) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, push 10
    };
    // Force and Acceleration act over the length of the step, the other two at full strength at
    // once; Force and Impulse are divided by the mass. That gives speeds of 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    std::vector<Rigidbody*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The balls stand 10 apart along z and are pushed along x, so they cannot touch and
        // disturb each other's speed.
        Rigidbody* body = Body(Sphere("Ball", {0.0f, 0.0f, 10.0f * static_cast<float>(i)}, 0.5f), 2.0f);
        body->SetUseGravity(false);
        body->AddForce({10.0f, 0.0f, 0.0f}, cases[i].mode);
        bodies.push_back(body);
    }
    Steps(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedSpeed, 1e-4f) << "mode " << i;
    }
    // A force lasts one step only.
    Steps(1);
    // A force that stayed on would have doubled the speed to 0.2 by now.
    EXPECT_NEAR(bodies[0]->velocity().x, cases[0].expectedSpeed, 1e-4f);
}

TEST_F(PhysicsTest, AnExplosionPushesBodiesApartAndSparesThoseBeyondItsRadius) {
    Rigidbody* left = Body(Sphere("Left", {-2.0f, 0.0f, 0.0f}, 0.5f));
    Rigidbody* right = Body(Sphere("Right", {2.0f, 0.0f, 0.0f}, 0.5f));
    Rigidbody* far = Body(Sphere("Far", {0.0f, 0.0f, 30.0f}, 0.5f));
    for (Rigidbody* body : {left, right, far}) {
        body->SetUseGravity(false);
        body->AddExplosionForce(10.0f, Vector3::zero(), 10.0f, 0.0f, ForceMode::Impulse);
    }
    Steps(5);
    EXPECT_LT(left->velocity().x, -1.0f);
    // Both balls are equally heavy and equally far from the centre, so they must fly apart at the
    // same speed, here 10 × 0.85 = 8.5.
    EXPECT_NEAR(right->velocity().x, -left->velocity().x, 1e-4f);
    // Falls off with the distance to the body's surface: 1.5 of 10.
    EXPECT_NEAR(right->velocity().x, 10.0f * (1.0f - 1.5f / 10.0f), 0.05f);
    EXPECT_EQ(far->velocity(), Vector3::zero());
    EXPECT_LT(left->transform().position().x, -2.0f);
    EXPECT_GT(right->transform().position().x, 2.0f);

    // A raised point lifts: the push runs from below the explosion.
    Rigidbody* lifted = Body(Sphere("Lifted", {0.0f, 0.0f, -2.0f}, 0.5f));
    lifted->SetUseGravity(false);
    // With a radius of 0 the push does not weaken with distance, so the full speed of 10 arrives.
    // The modifier of 2 lowers the source to y = -2, from where the ball's centre lies as far up
    // as back, so about 7 of the 10 points upwards.
    lifted->AddExplosionForce(10.0f, Vector3::zero(), 0.0f, 2.0f, ForceMode::VelocityChange);
    // Read without a step in between, since a velocity change takes effect at once.
    EXPECT_GT(lifted->velocity().y, 5.0f);
    EXPECT_NEAR(lifted->velocity().magnitude(), 10.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForceAtAPositionOffTheCentreAlsoTurnsTheBody) {
    Rigidbody* body = Body(Box("Plank", Vector3::zero(), {4.0f, 0.2f, 0.2f}));
    body->SetUseGravity(false);
    // The push acts on the end of the plank, 2 from its centre. The speed is the same as for a
    // push through the centre, impulse 1 over mass 1, and the lever arm adds the spin.
    body->AddForceAtPosition({0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-4f);
    EXPECT_GT(body->angularVelocity().magnitude(), 0.1f);

    Rigidbody* frozen = Body(Box("Frozen", {0.0f, 0.0f, 5.0f}, {4.0f, 0.2f, 0.2f}));
    frozen->SetUseGravity(false);
    frozen->SetFreezeRotation(true);
    frozen->AddForceAtPosition({0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 5.0f}, ForceMode::Impulse);
    // Asks for a change of angular velocity directly, whatever the mass. The freeze must drop this
    // as well as the off-centre push, and the exact comparisons below allow no drift.
    frozen->AddTorque({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(frozen->angularVelocity(), Vector3::zero());
    EXPECT_EQ(frozen->transform().rotation(), Quaternion::identity());
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
    Rigidbody* body = Body(Sphere("Ball", Vector3::zero(), 0.5f));
    body->SetUseGravity(false);
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    // The new place is where the next step starts from: the ball goes on at 1 per second and ends
    // at 10 + 0.02. Had the move cleared the velocity, it would still be at 10.
    body->transform().SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(body->transform().position().x, 10.0f + kStep, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsMovePositionAndPushesDynamicBodies) {
    Ground();
    Rigidbody* pusher = Body(Box("Pusher", {-2.0f, 0.5f, 0.0f}));
    pusher->SetIsKinematic(true);
    Rigidbody* crate = Body(Box("Crate", {0.0f, 0.5f, 0.0f}, {0.9f, 0.9f, 0.9f}));
    // The crate is 0.9 high and starts with its lower face at 0.05, so it gets ten steps to land
    // before the push begins.
    Steps(10);
    for (int i = 0; i < 50; ++i) {
        // A move is a target for the coming step, so it is given anew from the position reached.
        // Fifty moves of 0.05 take the pusher from -2 to 0.5.
        pusher->MovePosition(pusher->position() + Vector3(0.05f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-3f);
    // The pusher's front face ends at x = 1, so the crate, which began at 0, must have been shoved
    // well past its start; the bound leaves room for how the contact resolves.
    EXPECT_GT(crate->transform().position().x, 0.9f);
    pusher->MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(pusher->transform().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(PhysicsTest, ARestingBodyFallsAsleepAndWakesWhenTold) {
    Ground();
    Rigidbody* body = Body(Box("Crate", {0.0f, 0.5f, 0.0f}));
    // Four seconds of lying still is enough for the body to fall asleep without being told to.
    Steps(200);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    // Setting a velocity wakes the body at once, without a step or a call to WakeUp.
    body->SetVelocity({0.0f, 3.0f, 0.0f});
    EXPECT_FALSE(body->IsSleeping());
}

// ---- triggers and contacts ----------------------------------------------------------------

TEST_F(PhysicsTest, ATriggerSeesAMoverEnterStayAndLeaveOnce) {
    // Two kinds of mover must give the same events: a bare collider moved by its transform, and
    // the same collider carried by a kinematic body.
    struct Mover {
        const char* name;
        bool kinematicBody;
    };
    for (const Mover& mover : {Mover{"PlainCollider", false}, Mover{"KinematicBody", true}}) {
        Application::Reset();
        // The reset gives each mover an empty scene but comes after SetUp, so the fixed step has
        // to be set again.
        Time::SetFixedDeltaTime(kStep);
        BoxCollider* zone = Box("Zone", Vector3::zero(), {2.0f, 2.0f, 2.0f});
        zone->SetIsTrigger(true);
        auto* zoneLog = zone->gameObject().AddComponent<ContactRecorder>();
        SphereCollider* walker = Sphere("Walker", {-3.0f, 0.0f, 0.0f}, 0.25f);
        auto* walkerLog = walker->gameObject().AddComponent<ContactRecorder>();
        if (mover.kinematicBody) {
            Body(walker)->SetIsKinematic(true);
        }
        // Sixty moves of 0.1 carry the walker from x = -3 to 3, right through the zone and out on
        // the other side. The zone reaches 1 and the walker's radius adds 0.25.
        for (int i = 0; i < 60; ++i) {
            walker->transform().Translate({0.1f, 0.0f, 0.0f});
            Steps(1);
        }
        // Inside from x = -1.25 to 1.25: 25 steps, the first an Enter.
        EXPECT_EQ(zoneLog->Count("TriggerEnter:Walker"), 1) << mover.name;
        EXPECT_EQ(zoneLog->Count("TriggerExit:Walker"), 1) << mover.name;
        // Adding 0.1 over and over gathers rounding errors, so a step right at the border may fall
        // on either side; hence the tolerance of 1.
        EXPECT_NEAR(zoneLog->Count("TriggerStay:Walker"), 24, 1) << mover.name;
        EXPECT_EQ(zoneLog->events.front(), "TriggerEnter:Walker") << mover.name;
        EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Walker") << mover.name;
        EXPECT_EQ(walkerLog->Count("TriggerEnter:Zone"), 1) << mover.name;
        EXPECT_EQ(walkerLog->Count("TriggerExit:Zone"), 1) << mover.name;
        // Both sides of a trigger pair are told, so the two logs must be equally long.
        EXPECT_EQ(walkerLog->events.size(), zoneLog->events.size()) << mover.name;
    }
}

TEST_F(PhysicsTest, DeactivatingInsideATriggerSendsNoExitAndComingBackEntersAgain) {
    BoxCollider* zone = Box("Zone", Vector3::zero(), {2.0f, 2.0f, 2.0f});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject().AddComponent<ContactRecorder>();
    SphereCollider* walker = Sphere("Walker", Vector3::zero(), 0.25f);
    // Three steps inside the zone give an Enter and two Stays.
    Steps(3);
    walker->gameObject().SetActive(false);
    Steps(3);
    walker->SetEnabled(true);
    walker->gameObject().SetActive(true);
    // Coming back counts as a fresh contact, so this step gives a second Enter and not another
    // Stay. Switching the collider off afterwards is as silent as deactivating the object was,
    // which leaves four events in all.
    Steps(1);
    walker->SetEnabled(false);
    Steps(3);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Walker", "TriggerStay:Walker",
                                                          "TriggerStay:Walker", "TriggerEnter:Walker"}));
}

TEST_F(PhysicsTest, TriggersReachTheBodysObjectAndSkipIgnoredLayers) {
    BoxCollider* zone = Box("Zone", Vector3::zero(), {2.0f, 2.0f, 2.0f}, kLayerA);
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject().AddComponent<ContactRecorder>();

    GameObject* zombie = GameObject::Create("Zombie");
    zombie->SetLayer(kLayerB);
    auto* zombieLog = zombie->AddComponent<ContactRecorder>();
    // The body and the recorder sit on Zombie while the only collider is on its child Head. The
    // zone is told about the collider, by the name Head, and the callback for the other side must
    // climb to the object with the body.
    zombie->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* head = GameObject::Create("Head");
    head->SetLayer(kLayerB);
    head->transform().SetParent(&zombie->transform(), false);
    head->AddComponent<SphereCollider>()->SetRadius(0.3f);

    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Head"), 1);
    EXPECT_EQ(zombieLog->Count("TriggerEnter:Zone"), 1);

    Application::Reset();
    Time::SetFixedDeltaTime(kStep);
    // The pair is set to be ignored in the new scene before either collider exists, so no contact
    // can begin under the old rule.
    Physics::IgnoreLayerCollision(kLayerA, kLayerB);
    BoxCollider* ignoredZone = Box("Zone", Vector3::zero(), {2.0f, 2.0f, 2.0f}, kLayerA);
    ignoredZone->SetIsTrigger(true);
    auto* ignoredLog = ignoredZone->gameObject().AddComponent<ContactRecorder>();
    Sphere("Head", Vector3::zero(), 0.3f, kLayerB);
    // Stands in the same place on a layer that is not ignored, which proves that the zone still
    // reports and that the silence about Head comes from the layer rule.
    Sphere("Friend", Vector3::zero(), 0.3f, kLayerC);
    Steps(2);
    EXPECT_EQ(ignoredLog->Count("TriggerEnter:Head"), 0);
    EXPECT_EQ(ignoredLog->Count("TriggerEnter:Friend"), 1);
}

TEST_F(PhysicsTest, ALandingBodyReportsOneCollisionEnterWithContactsAndOneExit) {
    BoxCollider* ground = Ground();
    auto* groundLog = ground->gameObject().AddComponent<ContactRecorder>();
    BoxCollider* crate = Box("Crate", {0.0f, 2.0f, 0.0f});
    Rigidbody* body = Body(crate);
    auto* crateLog = crate->gameObject().AddComponent<ContactRecorder>();
    // Two seconds cover both the fall of 1.5 and a long rest, so one lone Enter in each list also
    // shows that resting does not report the contact again.
    Steps(100);
    EXPECT_EQ(crateLog->events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter:Crate"}));
    const Collision& landing = crateLog->lastCollision;
    EXPECT_EQ(landing.collider, ground);
    // The ground has no body, so the crate's report names a collider only; the ground's own report
    // below names the crate's body.
    EXPECT_EQ(landing.rigidbody, nullptr);
    ASSERT_FALSE(landing.contacts.empty());
    // The normal points from the other object towards the one being told: up for the crate, down
    // for the ground.
    EXPECT_NEAR(landing.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(landing.contacts[0].point.y, 0.0f, 0.05f);
    // A fall of 1.5 ends at about √(2 × 9.81 × 1.5) = 5.4. The sign is positive because the crate,
    // itself moving down, sees the ground come up.
    EXPECT_GT(landing.relativeVelocity.y, 4.0f);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, body);
    EXPECT_NEAR(groundLog->lastCollision.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f);

    // Lifting the crate away by its transform ends the contact, and the next step reports the exit
    // to both sides.
    body->transform().SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(crateLog->events.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Crate");
}

TEST_F(PhysicsTest, TheLayerMatrixLetsIgnoredLayersPassThroughEachOther) {
    Physics::IgnoreLayerCollision(kLayerA, kLayerB);
    // Asked with the layers swapped, since ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kLayerB, kLayerA));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kLayerA, kLayerC));
    Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, kLayerA);
    BoxCollider* ghost = Box("Ghost", {0.0f, 1.0f, 0.0f}, Vector3::one(), kLayerB);
    BoxCollider* solid = Box("Solid", {5.0f, 1.0f, 0.0f}, Vector3::one(), kLayerC);
    Body(ghost);
    Body(solid);
    auto* ghostLog = ghost->gameObject().AddComponent<ContactRecorder>();
    // In 1.2 seconds the ghost drops far below the floor's top while the solid crate, released at
    // the same height, lands on it. Passing through must also send no callbacks.
    Steps(60);
    EXPECT_LT(ghost->transform().position().y, -2.0f);
    EXPECT_TRUE(ghostLog->events.empty());
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.02f);

    // Turning the pair back on stops the next one.
    Physics::IgnoreLayerCollision(kLayerA, kLayerB, false);
    // Dropped on the same floor after the pair is allowed again, at x = 10, clear of the crate
    // that has already landed.
    BoxCollider* late = Box("Late", {10.0f, 1.0f, 0.0f}, Vector3::one(), kLayerB);
    Body(late);
    Steps(60);
    EXPECT_NEAR(late->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, AColliderSwitchedOffTakesNoContactsAndSendsNoExit) {
    BoxCollider* ground = Ground();
    auto* groundLog = ground->gameObject().AddComponent<ContactRecorder>();
    BoxCollider* crate = Box("Crate", {0.0f, 0.5f, 0.0f});
    Body(crate);
    // The crate starts just touching the ground, which is enough for one Enter.
    Steps(10);
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter:Crate"}));
    ground->SetEnabled(false);
    Steps(30);
    // The crate must drop once its support is gone. The unchanged list afterwards shows that no
    // exit was sent for the contact that was cut off.
    EXPECT_LT(crate->transform().position().y, -0.5f);
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter:Crate"}));
}

TEST_F(PhysicsTest, ACollisionCallbackMayDestroyWhatItTouched) {
    struct Breaker : Behaviour {
        // Asks for the destruction of the other object while the step is still reporting contacts,
        // so the engine must cope with one side of a pair going away during its own callback.
        void OnCollisionEnter(const Collision& collision) override { Object::Destroy(collision.gameObject); }
    };
    Ground()->gameObject().AddComponent<Breaker>();
    Body(Box("Glass", {0.0f, 1.0f, 0.0f}));
    Steps(60);
    EXPECT_EQ(GameObject::Find("Glass"), nullptr);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
}

// ---- ragdolls -----------------------------------------------------------------------------

TEST_F(PhysicsTest, ARagdollOfThreeCapsulesComesToRestOnTheGroundWithItsJointsHeld) {
    Ground();
    // A horizontal chain along x: pelvis, then thigh and shin as children, 0.6 long each.
    Transform* parent = nullptr;
    std::vector<Rigidbody*> bones;
    std::vector<CharacterJoint*> joints;
    for (int i = 0; i < 3; ++i) {
        GameObject* bone = GameObject::Create("Bone" + std::to_string(i));
        if (parent) {
            bone->transform().SetParent(parent, false);
            // The offset equals the length of the parent's capsule, so each child begins where its
            // parent ends.
            bone->transform().SetLocalPosition({0.6f, 0.0f, 0.0f});
            bone->transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 10.0f));
        } else {
            bone->transform().SetPosition({0.0f, 2.0f, 0.0f});
        }
        auto* capsule = bone->AddComponent<CapsuleCollider>();
        capsule->SetDirection(0);
        capsule->SetRadius(0.1f);
        capsule->SetHeight(0.6f);
        // Half the length along x, so the capsule runs from the bone's origin to 0.6 and the joint
        // sits at its end, not in its middle.
        capsule->SetCenter({0.3f, 0.0f, 0.0f});
        Rigidbody* body = bone->AddComponent<Rigidbody>();
        body->SetMass(3.0f);
        // The first bone has nothing to hang from; each later one is joined to the bone made just
        // before it.
        if (!bones.empty()) {
            auto* joint = bone->AddComponent<CharacterJoint>();
            joint->SetConnectedBody(bones.back());
            joint->SetAxis({1.0f, 0.0f, 0.0f});
            joint->SetSwingAxis({0.0f, 0.0f, 1.0f});
            joint->SetLowTwistLimit(-20.0f);
            joint->SetHighTwistLimit(20.0f);
            joint->SetSwing1Limit(60.0f);
            // With the second swing shut, a joint can bend up to 60 degrees about one axis only,
            // besides its twist of 20 either way.
            joint->SetSwing2Limit(0.0f);
            joints.push_back(joint);
        }
        bones.push_back(body);
        parent = &bone->transform();
    }
    // A radius of 0 means no fall-off, so the first bone takes the full impulse. The source lies
    // below and to the side, which throws the chain up and sets it turning.
    bones.front()->AddExplosionForce(20.0f, {0.0f, 1.0f, 0.5f}, 0.0f, 0.0f, ForceMode::Impulse);
    Steps(500);
    for (Rigidbody* bone : bones) {
        EXPECT_LT(bone->velocity().magnitude(), 0.05f) << bone->name();
        EXPECT_LT(bone->angularVelocity().magnitude(), 0.1f) << bone->name();
        // A bone's position is the end of its capsule, about one radius of 0.1 above the ground
        // when it lies flat; the bounds leave room for bent bones.
        EXPECT_GT(bone->transform().position().y, 0.05f) << bone->name();
        EXPECT_LT(bone->transform().position().y, 0.3f) << bone->name();
        EXPECT_TRUE(bone->IsSleeping()) << bone->name();
    }
    // Each joint's anchor sits at the end of its parent bone, bent no more than its swing limit.
    for (size_t i = 0; i < joints.size(); ++i) {
        // The first bone has no joint, so joint i belongs to bone i + 1 and connects it to bone i.
        const Vector3 childAnchor = joints[i]->transform().TransformPoint(joints[i]->anchor());
        const Vector3 parentEnd = bones[i]->transform().TransformPoint({0.6f, 0.0f, 0.0f});
        EXPECT_LT(Vector3::Distance(childAnchor, parentEnd), 0.005f) << "joint " << i;
        // The 2 degrees over the swing limit of 60 allow for the solver's slack.
        EXPECT_LE(Vector3::Angle(bones[i]->transform().right(), bones[i + 1]->transform().right()), 62.0f);
    }
}

// A ragdoll of five bones (a box pelvis, a capsule spine, a sphere head, two capsule legs),
// each bone with one collider, as the battle's fallen zombies are built.
std::vector<Rigidbody*> FiveBoneRagdoll(Vector3 position, Quaternion rotation) {
    struct BoneLayout {
        const char* name;
        int parent;  // index of the bone it hangs from; -1 for the root
        Vector3 localPosition;
        float mass;
    };
    // A parent must stand before its children, because the loop looks it up by index among the
    // bones already built.
    const BoneLayout layouts[] = {
        {"Pelvis", -1, Vector3::zero(), 12.0f},
        {"Spine", 0, {0.0f, 0.45f, 0.0f}, 15.0f},
        {"Head", 1, {0.0f, 0.25f, 0.0f}, 5.0f},
        {"LeftLeg", 0, {-0.12f, -0.1f, 0.0f}, 8.0f},
        {"RightLeg", 0, {0.12f, -0.1f, 0.0f}, 8.0f},
    };
    std::vector<Rigidbody*> bones;
    for (const BoneLayout& layout : layouts) {
        GameObject* bone = GameObject::Create(layout.name);
        if (layout.parent < 0) {
            // Only the root is placed in the world; the other bones take their pose from it, so
            // the rotation turns the whole figure.
            bone->transform().SetPosition(position);
            bone->transform().SetRotation(rotation);
            bone->AddComponent<BoxCollider>()->SetSize({0.35f, 0.2f, 0.2f});
        } else {
            bone->transform().SetParent(&bones[static_cast<size_t>(layout.parent)]->transform(), false);
            bone->transform().SetLocalPosition(layout.localPosition);
            if (std::string(layout.name) == "Head") {
                auto* skull = bone->AddComponent<SphereCollider>();
                skull->SetRadius(0.12f);
                skull->SetCenter({0.0f, 0.1f, 0.0f});
            } else {
                auto* capsule = bone->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.08f);
                capsule->SetHeight(0.45f);
                // Half the height below the origin, so the limb hangs down from its joint. For the
                // spine, whose origin is 0.45 above the pelvis, this brings the lower end down to
                // the pelvis.
                capsule->SetCenter({0.0f, -0.225f, 0.0f});
            }
        }
        Rigidbody* body = bone->AddComponent<Rigidbody>();
        body->SetMass(layout.mass);
        if (layout.parent >= 0) {
            auto* joint = bone->AddComponent<CharacterJoint>();
            joint->SetConnectedBody(bones[static_cast<size_t>(layout.parent)]);
            // The twist axis points down the limb, along the capsule.
            joint->SetAxis({0.0f, -1.0f, 0.0f});
            joint->SetSwingAxis({1.0f, 0.0f, 0.0f});
            joint->SetLowTwistLimit(-20.0f);
            joint->SetHighTwistLimit(20.0f);
            joint->SetSwing1Limit(60.0f);
            joint->SetSwing2Limit(20.0f);
        }
        bones.push_back(body);
    }
    // In the order of the layouts, so callers can take front() as the pelvis.
    return bones;
}

// One waking bone is enough for false; an empty list counts as asleep.
bool AllAsleep(const std::vector<Rigidbody*>& bones) {
    for (const Rigidbody* bone : bones) {
        if (!bone->IsSleeping()) {
            return false;
        }
    }
    return true;
}

TEST_F(PhysicsTest, ADroppedRagdollComesToRestAsleepOnTheGround) {
    Ground();
    // Upright, tipped by 80 degrees and rolled by 150, so that the figure lands on different parts
    // of itself.
    const Quaternion tumbling[] = {Quaternion::identity(), Quaternion::Euler(80.0f, 30.0f, 0.0f),
                                   Quaternion::Euler(0.0f, 0.0f, 150.0f)};
    for (const Quaternion& rotation : tumbling) {
        const std::vector<Rigidbody*> bones = FiveBoneRagdoll({0.0f, 1.5f, 0.0f}, rotation);
        // Pushes the pelvis alone, whatever its mass; the joints have to drag the rest along.
        bones.front()->AddForce({1.5f, 0.0f, 0.5f}, ForceMode::VelocityChange);
        int steps = 0;
        // Stops as soon as all bones sleep. The cap ends the loop when some bone keeps jittering,
        // and reaching it fails the check below.
        while (!AllAsleep(bones) && steps < 500) {
            Steps(1);
            ++steps;
        }
        // Ten seconds of game time is far more than a fall and the sleep delay take.
        EXPECT_LT(steps, 500) << "not asleep after 10 s";
        for (const Rigidbody* bone : bones) {
            EXPECT_GT(bone->transform().position().y, 0.0f) << bone->name();
            EXPECT_LT(bone->transform().position().y, 0.5f) << bone->name();
        }
        for (Rigidbody* bone : bones) {
            Object::DestroyImmediate(&bone->gameObject());
        }
    }
}

TEST_F(PhysicsTest, ASleepingRagdollWokenByAHitMovesAndReportsTheHitButNoGroundExitWhileAsleep) {
    BoxCollider* ground = Ground();
    auto* groundEvents = ground->gameObject().AddComponent<ContactRecorder>();
    // Turned by 90 degrees, the figure starts lying flat at y = 0.6 and has only a short drop to
    // the ground.
    const std::vector<Rigidbody*> bones = FiveBoneRagdoll({0.0f, 0.6f, 0.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* pelvisEvents = bones.front()->gameObject().AddComponent<ContactRecorder>();
    int steps = 0;
    while (!AllAsleep(bones) && steps < 500) {
        Steps(1);
        ++steps;
    }
    ASSERT_TRUE(AllAsleep(bones));
    const int groundEntersAtRest = groundEvents->Count("CollisionEnter:Pelvis");
    // The later checks build on one contact with the pelvis; a second Enter would mean it had
    // bounced off while settling.
    ASSERT_EQ(groundEntersAtRest, 1);
    // Lying asleep for a while loses no contact.
    Steps(100);
    EXPECT_EQ(groundEvents->Count("CollisionExit:Pelvis"), 0);
    EXPECT_EQ(groundEvents->Count("CollisionEnter:Pelvis"), 1);

    // Noted before the ball is made, since the check for movement compares against it.
    const Vector3 pelvisAtRest = bones.front()->transform().position();
    SphereCollider* ball = Sphere("Ball", pelvisAtRest + Vector3(-3.0f, 0.1f, 0.0f), 0.1f);
    // At 20 per second the ball covers the 3 units in about 0.15 seconds, or 8 steps. Gravity is
    // turned off for it on the next line, so it flies level and does not drop short.
    Body(ball, 5.0f)->SetVelocity({20.0f, 0.0f, 0.0f});
    ball->gameObject().GetComponent<Rigidbody>()->SetUseGravity(false);
    Steps(30);
    // The hit itself must wake the pelvis, as nothing here calls WakeUp.
    EXPECT_FALSE(bones.front()->IsSleeping());
    EXPECT_GT(Vector3::Distance(bones.front()->transform().position(), pelvisAtRest), 0.05f);
    EXPECT_EQ(pelvisEvents->Count("CollisionEnter:Ball"), 1);
}

// A behaviour that keeps its contact callback to itself.
class PrivateListener : public Behaviour {
public:
    int enters = 0;

private:
    // Private in this class, but the engine calls it through the base class. C++ checks access on
    // the type used for the call, so the override still runs.
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

TEST_F(PhysicsTest, AListenerAddedToARestingBodyHearsTheContactEnterOnceWhateverItsCallbacksAccess) {
    Ground();
    SphereCollider* ball = Sphere("Ball", {0.0f, 0.5f, 0.0f}, 0.25f);
    Body(ball);
    // The ball has 0.25 to fall, which takes under a quarter of a second, so by the end of this
    // second its contact with the ground is old.
    Steps(50);
    auto* listener = ball->gameObject().AddComponent<PrivateListener>();
    // The contact began before the listener existed, yet the newcomer must still hear of it as an
    // Enter on the next step.
    Steps(1);
    EXPECT_EQ(listener->enters, 1);
    // Hearing it late must not turn into hearing it on each step.
    Steps(20);
    EXPECT_EQ(listener->enters, 1);
}

}  // namespace
