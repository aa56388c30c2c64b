/*
 * Runs a Bullet world behind the engine's components and turns its contacts into callbacks.
 * Components register a state object, and later changes mostly set flags that Prepare settles
 * before a step or a query. Simulate then steps Bullet, writes body poses back to the transforms,
 * gathers contact points into pairs and compares them with the last step's pairs to choose Enter,
 * Stay or Exit. Transform versions tell what moved, worldChanged lets a quiet step be skipped, and
 * stepSerial marks shapes moved for the current step. Bullet keeps raw pointers into the component
 * states, so the order of removal, rebuilding and freeing matters throughout.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics;

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep: Bullet's own
// thresholds, under which a ragdoll on the ground settles within a few seconds.
constexpr float kSleepLinearSpeed = 0.8f;
constexpr float kSleepAngularSpeed = 1.0f;
// Rolling resistance (a lever arm in metres), so that limbs and round things lying on the
// ground come to rest instead of rolling on for ever.
constexpr float kRollingFriction = 0.01f;
// A ray that starts this close to a surface and leaves it has not hit it.
constexpr float kStartInsideFraction = 1e-6f;

// Gives the dynamic type's name for error messages, without its namespace: engine::BoxCollider
// becomes BoxCollider. If demangling fails the raw name is used. The demangler's buffer comes from
// malloc, so it is freed here once copied.
std::string TypeName(const Object& object) {
    const char* raw = typeid(object).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : raw;
    std::free(readable);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The index is set by AddStandalone and AddBody. It means nothing on other Bullet objects, such as
// the probe in OverlapSphere or the fixed body a joint may hang from.
ObjectKind KindOf(const btCollisionObject* object) { return static_cast<ObjectKind>(object->getUserIndex()); }

bool IsDynamicBody(const btCollisionObject* object) {
    return KindOf(object) == ObjectKind::Body && !object->isStaticOrKinematicObject();
}

// Counts ancestors, so a root has depth 0; WriteBackPoses sorts by it.
int TransformDepth(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.parent(); node; node = node->parent()) {
        ++depth;
    }
    return depth;
}

btScalar AabbVolume(const btCollisionShape& shape) {
    btVector3 lo;
    btVector3 hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // The floor keeps the volume above zero, so that BuildCompound can divide by the total.
    return std::max(size.x() * size.y() * size.z(), btScalar(1e-9));
}

bool SamePlace(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance = 1e-4f;
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product. That dot is the cosine of half the angle between the two, so the tolerance lets
    // through turns of up to about 1.6 degrees.
    return (a.getOrigin() - b.getOrigin()).length2() < kTolerance * kTolerance &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < kTolerance;
}

// Velocity factor of one step of drag d: v /= (1 + dt * d), written as Bullet's damping.
btScalar DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    // Bullet multiplies velocity by (1 - damping) to the power of the step, so the wanted factor
    // is raised to 1 / step to cancel that. With drag 5 and a step of 0.02 the factor is 1 / 1.1 =
    // 0.909; to the 50th power that is 0.0085, so damping is 0.9915, and Bullet's power of 0.02
    // gives 0.909 back.
    const double perStep = 1.0 / (1.0 + static_cast<double>(step) * drag);
    return static_cast<btScalar>(std::clamp(1.0 - std::pow(perStep, 1.0 / step), 0.0, 1.0));
}

}  // namespace

// ---- Bullet callbacks ---------------------------------------------------------------------

class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& owner)
        : btCollisionDispatcher(configuration), owner(owner) {}

    // A pair refused here gets no narrow phase this step, and its manifold keeps whatever points
    // it had. That is why GatherContacts tests Resting and PairAllowed again before it reads one.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Triggers see every overlap, bodies or not.
        const bool trigger = IsTrigger(a) || IsTrigger(b);
        // Two resting objects stay as they lie: decided first, since most pairs of a quiet
        // world are such.
        if (!trigger && !a->isActive() && !b->isActive()) {
            return false;
        }
        if (!owner.PairAllowed(a, b)) {
            return false;
        }
        if (trigger) {
            return true;
        }
        // With no dynamic body on either side nothing could be pushed, so a kinematic body makes
        // no contacts with plain shapes or with other kinematic bodies. Triggers have already
        // returned above.
        if (!IsDynamicBody(a) && !IsDynamicBody(b)) {
            return false;
        }
        // Bullet's own test also drops two bodies linked by a joint, since BuildJoint adds its
        // constraint with collisions between them switched off.
        return btCollisionDispatcher::needsCollision(a, b);
    }

    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        // PairAllowed is asked again because an old manifold can outlive a change of layers and
        // would otherwise still push. Bullet's part refuses triggers through their no-response
        // flag.
        return owner.PairAllowed(a, b) && btCollisionDispatcher::needsResponse(a, b);
    }

private:
    const PhysicsWorld& owner;
};

// Bullet's world, with sleeping bodies left out of the motion prediction: they have no
// velocity, so Bullet's own loop would only recompute their poses.
class PhysicsWorld::DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive() && !body->isStaticOrKinematicObject()) {
                // Damping comes first, so that the predicted pose already uses the slowed
                // velocity. This is where the values from DampingFor take effect.
                body->applyDamping(timeStep);
                body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
            }
        }
    }
};

// Two plain shapes without bodies never touch each other: keep them out of the pair cache.
class PhysicsWorld::BroadphaseFilter : public btOverlapFilterCallback {
public:
    // This callback replaces Bullet's group and mask test. Layers are deliberately not looked at:
    // the answer is taken when a pair forms, while PairAllowed reads the layers afresh and so
    // follows later changes. For the same reason a collider whose trigger flag changes has to be
    // taken out and placed again.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (!a || !b) {
            return true;
        }
        const bool aPlain = KindOf(a) == ObjectKind::Collider && !IsTrigger(a);
        const bool bPlain = KindOf(b) == ObjectKind::Collider && !IsTrigger(b);
        return !(aPlain && bPlain);
    }
};

// ---- the world ----------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* instance = [] {
        // Never destroyed: components may leave the world during static destruction.
        auto* made = new PhysicsWorld();
        // The hooks find the world through Get, so they must not run until this initialiser has
        // returned: the static is not ready before then.
        Application::AddHook(FramePhase::FixedStep, "Physics", [] { Get().Simulate(Time::fixedDeltaTime()); });
        Application::AddHook(FramePhase::Reset, "Physics", [] { Get().Reset(); });
        return made;
    }();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : gravityValue(kDefaultGravity) { CreateBulletWorld(); }

void PhysicsWorld::CreateBulletWorld() {
    // Each part is handed to the next as a raw pointer or reference, so they are made in this
    // order and Reset frees them in the opposite one. The filter is installed before any object
    // can be added, or early pairs would miss it.
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<Dispatcher>(configuration.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    broadphaseFilter = std::make_unique<BroadphaseFilter>();
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(broadphaseFilter.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    world->setGravity(ToBullet(gravityValue));
    // Shapes without bodies move only when their transforms do; those update one by one.
    world->setForceUpdateAllAabbs(false);
    // Makes the next step run even if no body is awake.
    worldChanged = true;
}

void PhysicsWorld::Reset() {
    // Constraints go first, while the world and the Bullet bodies they refer to still exist.
    for (CharacterJoint* joint : joints) {
        DropJoint(joint);
    }
    // The world goes before the component states, because its destructor still visits the
    // collision objects that those states own.
    world.reset();
    solver.reset();
    broadphaseFilter.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
    for (Collider* collider : colliders) {
        // The components may live on. Without a state they count as outside the world, so a later
        // removal returns at once and a later add starts afresh.
        collider->state.reset();
    }
    for (Rigidbody* body : bodies) {
        body->state.reset();
    }
    for (CharacterJoint* joint : joints) {
        joint->state.reset();
    }
    colliders.clear();
    bodies.clear();
    joints.clear();
    entries.clear();
    previousPairs.clear();
    currentPairs.clear();
    dispatchPairs.clear();
    attachmentsDirty = false;
    bodyOrderDirty = false;
    // Zero matches no real step, so the next Simulate sets every body's damping again.
    dampingStep = 0.0f;
    gravityValue = kDefaultGravity;
    std::fill(std::begin(ignoreMatrix), std::end(ignoreMatrix), 0u);
    queriesHitTriggers = true;
    CreateBulletWorld();
}

// ---- what a Bullet object stands for ------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (KindOf(object) == ObjectKind::Collider) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    // This list has the same order as the compound's children, because BuildCompound walks it to
    // add them, so Bullet's child index picks the right collider.
    const std::vector<Collider*>& children = body->state->colliders;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) {
        return children[static_cast<size_t>(childIndex)];
    }
    // A body with a plain shape may come with no usable index, and its only collider is then
    // meant. With several colliders an unknown index gives null, and callers drop the contact or
    // hit.
    return children.size() == 1 ? children.front() : nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    if (KindOf(object) == ObjectKind::Body) {
        return static_cast<Rigidbody*>(object->getUserPointer());
    }
    // A trigger or mesh under a body is an object of its own, yet it answers with that body here.
    // PairAllowed relies on this to keep it from touching its own body.
    return static_cast<const Collider*>(object->getUserPointer())->state->body;
}

bool PhysicsWorld::IsTrigger(const btCollisionObject* object) {
    // A Bullet body never counts as a trigger, since ResolveAttachments lets no trigger join one.
    return KindOf(object) == ObjectKind::Collider && static_cast<const Collider*>(object->getUserPointer())->isTrigger();
}

int PhysicsWorld::LayerOf(const btCollisionObject* object) {
    if (KindOf(object) == ObjectKind::Collider) {
        return static_cast<const Collider*>(object->getUserPointer())->gameObject().layer();
    }
    // One layer stands for the whole compound. The layers of the single colliders are checked
    // later, when contacts are gathered.
    return static_cast<const Rigidbody*>(object->getUserPointer())->gameObject().layer();
}

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    const Rigidbody* bodyA = BodyOf(a);
    const Rigidbody* bodyB = BodyOf(b);
    // Two shapes of one body must not report each other. The null test matters: two shapes without
    // any body would otherwise count as the same one.
    if (bodyA && bodyA == bodyB) {
        return false;
    }
    const auto shapeless = [](const btCollisionObject* object) {
        return KindOf(object) == ObjectKind::Body &&
               static_cast<const Rigidbody*>(object->getUserPointer())->state->colliders.empty();
    };
    // A body without colliders still has a small box in the broadphase, from its empty shape, but
    // there would be no collider to name in a contact.
    if (shapeless(a) || shapeless(b)) {
        return false;
    }
    return !IgnoresLayers(LayerOf(a), LayerOf(b));
}

// ---- settings -----------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravityValue = value;
    world->setGravity(ToBullet(value));
    worldChanged = true;
    // Each Bullet body keeps its own gravity, and the world's setter passes the new value only to
    // bodies that are awake. This loop reaches the sleeping ones too, without waking them.
    for (Rigidbody* body : bodies) {
        ApplyBodySettings(body);
    }
}

void PhysicsWorld::SetIgnoreLayers(int a, int b, bool ignore) {
    // Outside this range the shifts below would be undefined, so such layers are silently ignored.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return;
    }
    worldChanged = true;
    if (ignore) {
        // Both halves are written, so IgnoresLayers needs to look at only one. For layers 3 and 8,
        // row 3 gets bit 8 and row 8 gets bit 3.
        ignoreMatrix[a] |= 1u << b;
        ignoreMatrix[b] |= 1u << a;
    } else {
        ignoreMatrix[a] &= ~(1u << b);
        ignoreMatrix[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::IgnoresLayers(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return false;
    }
    return (ignoreMatrix[a] & (1u << b)) != 0;
}

// ---- colliders ----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->state) {
        return;
    }
    // Only registered for now. Whether the collider joins a body or stands alone is settled by the
    // next ResolveAttachments, so a collider enabled before its body is still placed just once.
    collider->state = std::make_unique<ColliderState>();
    colliders.push_back(collider);
    attachmentsDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    if (!collider->state) {
        return;
    }
    // Unplace needs the state, so it is freed last. Forgetting the pairs is what keeps a collider
    // that leaves from sending an Exit.
    Unplace(collider);
    ForgetPairsOf(collider);
    colliders.erase(std::remove(colliders.begin(), colliders.end(), collider), colliders.end());
    collider->state.reset();
}

void PhysicsWorld::ColliderShapeChanged(Collider* collider) {
    if (!collider->state) {
        return;
    }
    // The work is put off until Prepare, so several setters in a row cost one rebuild. A joined
    // collider must flag its body as well, because SyncStandalone never sees it.
    collider->state->shapeDirty = true;
    if (collider->state->inCompound) {
        collider->state->body->state->compoundDirty = true;
    }
}

void PhysicsWorld::ColliderTriggerChanged(Collider* collider) {
    if (!collider->state) {
        return;
    }
    // The trigger flag decides the broadphase pairs, the response flags and whether the collider
    // may join a body, so it leaves its place entirely. With placed now false, the next
    // ResolveAttachments puts it back under the new rules.
    Unplace(collider);
    ForgetPairsOf(collider);
    attachmentsDirty = true;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) {
    // Settles pending changes first, so a collider or body enabled a moment ago already counts.
    ResolveAttachments();
    return collider->state ? collider->state->body : nullptr;
}

void PhysicsWorld::ResolveAttachments() {
    if (!attachmentsDirty) {
        return;
    }
    attachmentsDirty = false;
    for (Collider* collider : colliders) {
        Rigidbody* body = nullptr;
        for (const Transform* node = &collider->transform(); node && !body; node = node->parent()) {
            Rigidbody* found = node->gameObject().GetComponent<Rigidbody>();
            // The test is for a state, not for being enabled: only a body that is in the world can
            // take colliders.
            if (found && found->state) {
                body = found;
            }
        }
        ColliderState& state = *collider->state;
        const bool join = body && !collider->isTrigger() && collider->JoinsBody();
        // Leaving an unchanged collider alone keeps its Bullet object, and with it the cached
        // pairs and contacts.
        if (state.placed && state.body == body && state.inCompound == join) {
            continue;
        }
        // Must come before state.body is overwritten, since Unplace takes the collider out of the
        // old body's list.
        Unplace(collider);
        state.body = body;
        Place(collider, join ? body : nullptr);
    }
}

void PhysicsWorld::Place(Collider* collider, Rigidbody* body) {
    ColliderState& state = *collider->state;
    if (body) {
        std::vector<Collider*>& children = body->state->colliders;
        // Children are kept in creation order whatever order they attach in, so the same set of
        // colliders gives the same compound layout.
        const auto at = std::lower_bound(children.begin(), children.end(), collider,
                                         [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
        children.insert(at, collider);
        body->state->compoundDirty = true;
        state.inCompound = true;
    } else {
        AddStandalone(collider);
    }
    state.placed = true;
}

void PhysicsWorld::Unplace(Collider* collider) {
    ColliderState& state = *collider->state;
    // The body may have left the world already, in which case there is no list to leave.
    if (state.inCompound && state.body && state.body->state) {
        std::vector<Collider*>& children = state.body->state->colliders;
        children.erase(std::remove(children.begin(), children.end(), collider), children.end());
        // Bullet's old compound, or the body itself, still points to this collider's shape, which
        // may be freed before the next step. The flag makes sure the body is rebuilt before Bullet
        // reads that shape again.
        state.body->state->compoundDirty = true;
    }
    state.inCompound = false;
    RemoveStandalone(collider);
    state.placed = false;
}

void PhysicsWorld::RebuildShape(Collider* collider) {
    ColliderState& state = *collider->state;
    // Remembers the scale baked into the shape. The sync code compares against it to tell a plain
    // move from a rescale, which needs a new shape.
    state.shapeScale = collider->transform().lossyScale();
    // This assignment frees the old shape, so whatever used it must be out of the Bullet world by
    // now.
    state.shape = collider->BuildShape(state.shapeScale);
    state.shapeDirty = false;
}

void PhysicsWorld::AddStandalone(Collider* collider) {
    ColliderState& state = *collider->state;
    // A shape that is still fresh is used again; only a missing or flagged one is built.
    if (!state.shape || state.shapeDirty) {
        RebuildShape(collider);
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider->isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    // Kind and owner must be set before the object is added, because adding can form pairs at once
    // and the broadphase filter reads both.
    object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    object->setUserPointer(collider);
    object->setWorldTransform(ColliderPose(collider));
    // As Bullet files static bodies: a sleeping body lying on it then costs nothing.
    object->forceActivationState(ISLAND_SLEEPING);
    world->addCollisionObject(object.get());
    worldChanged = true;
    state.syncedVersion = collider->transform().version();
    // Marks the object as moved for this step, so Still answers no and its contacts are read anew
    // instead of carried over.
    state.movedInStep = stepSerial;
    state.object = std::move(object);
}

void PhysicsWorld::RemoveStandalone(Collider* collider) {
    ColliderState& state = *collider->state;
    if (state.object) {
        // Taken out before it is freed, since Bullet's object list and pair cache hold plain
        // pointers to it.
        world->removeCollisionObject(state.object.get());
        state.object.reset();
        worldChanged = true;
    }
}

void PhysicsWorld::SyncStandalone(Collider* collider) {
    ColliderState& state = *collider->state;
    const uint64_t version = collider->transform().version();
    // The version changes with the transform, so a collider that has not moved costs one
    // comparison per Prepare.
    if (!state.shapeDirty && version == state.syncedVersion) {
        return;
    }
    if (!state.shapeDirty && collider->transform().lossyScale() != state.shapeScale) {
        state.shapeDirty = true;
    }
    if (state.shapeDirty) {
        // A new shape needs fresh pairs: the old ones cache the old shape.
        RemoveStandalone(collider);
        // With the flag set, this builds the new shape, and only after the old object has left the
        // world.
        AddStandalone(collider);
        return;
    }
    state.object->setWorldTransform(ColliderPose(collider));
    // Bullet's refresh of all boxes is switched off, so a moved object must have its box updated
    // by hand or the broadphase would go on finding it at the old place.
    world->updateSingleAabb(state.object.get());
    worldChanged = true;
    state.syncedVersion = version;
    state.movedInStep = stepSerial;
}

btTransform PhysicsWorld::ObjectPose(const Transform& transform) const {
    // Scale is left out on purpose: Bullet poses are rigid, and the scale is already in the shape.
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position()));
}

btTransform PhysicsWorld::ColliderPose(const Collider* collider) const {
    const Transform& transform = collider->transform();
    // The centre is given before scale, so it is scaled here and then turned with the object:
    // centre (0, 1, 0) at scale (1, 2, 1) lies 2 units along the object's own up axis.
    const Vector3 offset = Vector3::Scale(collider->center(), transform.lossyScale());
    return ObjectPose(transform) * btTransform(btQuaternion::getIdentity(), ToBullet(offset));
}

// ---- bodies -------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->state) {
        return;
    }
    auto state = std::make_unique<BodyState>();
    // Bullet needs a shape from the start, and a body may have no collider. This one serves until
    // colliders join, and again whenever the last one leaves.
    state->empty = std::make_unique<btEmptyShape>();
    const btRigidBody::btRigidBodyConstructionInfo info(body->kinematic ? 0.0f : body->bodyMass, nullptr,
                                                        state->empty.get(), btVector3(1.0f, 1.0f, 1.0f));
    state->body = std::make_unique<btRigidBody>(info);
    state->body->setUserIndex(static_cast<int>(ObjectKind::Body));
    state->body->setUserPointer(body);
    state->body->setWorldTransform(ObjectPose(body->transform()));
    // These were saved by RemoveBody, so a body switched off and on again keeps its motion.
    state->body->setLinearVelocity(ToBullet(body->storedVelocity));
    state->body->setAngularVelocity(ToBullet(body->storedAngularVelocity));
    state->syncedVersion = body->transform().version();
    // The state must be in place before RebuildCompound, which reads it through the body.
    body->state = std::move(state);
    bodies.push_back(body);
    RebuildCompound(body);
    bodyOrderDirty = true;
    // Colliders on this object and below may belong to this body now; the next ResolveAttachments
    // moves them over.
    attachmentsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (!body->state) {
        return;
    }
    BodyState& state = *body->state;
    body->storedVelocity = FromBullet(state.body->getLinearVelocity());
    body->storedAngularVelocity = FromBullet(state.body->getAngularVelocity());
    // Constraints hold references to the Bullet body, so they must go before it does.
    DropJointsOf(body);
    // All colliders are searched, not just the body's list, because triggers and meshes follow the
    // body without being in that list.
    for (Collider* collider : colliders) {
        ColliderState& colliderState = *collider->state;
        if (colliderState.body == body) {
            // Joined shapes go with the compound; standalone ones stay but lose their body.
            if (colliderState.inCompound) {
                colliderState.inCompound = false;
                colliderState.placed = false;
            }
            // Cleared at once, since BodyOf and the contact code would otherwise read a body that
            // is gone.
            colliderState.body = nullptr;
        }
    }
    if (state.body->isInWorld()) {
        world->removeRigidBody(state.body.get());
        worldChanged = true;
    }
    bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
    body->state.reset();
    // The colliders may find another body further up, and those that were joined need a new place
    // in either case.
    attachmentsDirty = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* body) {
    if (body->state) {
        ApplyBodySettings(body);
        worldChanged = true;
    }
}

void PhysicsWorld::EnsureBody(Rigidbody* body) {
    // Brings colliders, shape and mass up to date between steps. Unlike Prepare it does not push
    // moved transforms.
    ResolveAttachments();
    if (body->state && body->state->compoundDirty) {
        RebuildCompound(body);
    }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody* body) {
    btRigidBody& rigid = *body->state->body;
    // Can be run again at any time: each setting is written from the component's present values.
    // Mass and inertia are left alone, since RebuildCompound sets them.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body->kinematic) {
        // Bullet marks mass 0 as static; a kinematic body must stay in the moving set.
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    }
    rigid.setCollisionFlags(flags);
    if (body->kinematic) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        // A kinematic body is kept awake for good. Once it turns dynamic that state must be
        // lifted, or it could never fall asleep; the forced call is needed because Bullet's
        // ordinary setter refuses to leave this state.
        rigid.forceActivationState(ACTIVE_TAG);
    }
    if (body->gravityOn) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBullet(gravityValue));
    } else {
        // The flag matters as well as the zero: without it, adding the body or changing the
        // world's gravity would give it a pull again.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // Before the first step no length is known, so the frame loop's is taken. UpdateDamping
    // corrects it if the world is stepped by another.
    const float step = dampingStep > 0.0f ? dampingStep : Time::fixedDeltaTime();
    rigid.setDamping(DampingFor(body->linearDrag, step), DampingFor(body->angularDragValue, step));
    if (body->rotationFrozen) {
        rigid.setAngularFactor(0.0f);
        // The zero factor stops contacts and joints from adding spin, but does not remove what is
        // there, so the spin is cleared too.
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        rigid.setAngularFactor(1.0f);
    }
    rigid.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    rigid.setRollingFriction(kRollingFriction);
    rigid.setSpinningFriction(kRollingFriction);
}

void PhysicsWorld::RebuildCompound(Rigidbody* body) {
    BodyState& state = *body->state;
    btRigidBody& rigid = *state.body;
    // The body is taken out and added again because Bullet sorts it by mass and flags, and forms
    // its pairs from the shape, when it is added.
    if (rigid.isInWorld()) {
        world->removeRigidBody(&rigid);
    }
    const btTransform objectPose = ObjectPose(body->transform());
    const btScalar mass = body->kinematic ? 0.0f : body->bodyMass;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // The old compound points to the child shapes that are about to be rebuilt, so it goes first.
    state.compound.reset();
    if (state.colliders.empty()) {
        state.offset = btTransform::getIdentity();
        rigid.setCollisionShape(state.empty.get());
        // A body with no shape still falls and spins like a small ball.
        const btScalar ball = 0.4f * mass * 0.25f;
        inertia = btVector3(ball, ball, ball);
    } else if (!UsePlainShape(state)) {
        inertia = BuildCompound(state, objectPose, mass);
        rigid.setCollisionShape(state.compound.get());
    } else {
        // One convex collider is the body's own shape: Bullet then pairs it without a compound.
        Collider* collider = state.colliders.front();
        // The body's frame is put on the collider's, so the centre of mass is the collider's
        // centre. In general offset is the pose of the mass frame within the object: object pose
        // times offset gives the Bullet pose, and the inverse leads back.
        state.offset = objectPose.inverse() * ColliderPose(collider);
        collider->state->shape->calculateLocalInertia(std::max(mass, btScalar(1e-6f)), inertia);
        collider->state->syncedVersion = collider->transform().version();
        rigid.setCollisionShape(collider->state->shape.get());
    }
    rigid.setMassProps(mass, body->kinematic ? btVector3(0.0f, 0.0f, 0.0f) : inertia);
    rigid.setCenterOfMassTransform(objectPose * state.offset);
    // The inertia in world space depends on the orientation just set, so it is worked out after
    // it.
    rigid.updateInertiaTensor();
    // Before adding, so Bullet files the body as moving; after, since adding resets gravity.
    ApplyBodySettings(body);
    world->addRigidBody(&rigid);
    worldChanged = true;
    ApplyBodySettings(body);
    state.syncedVersion = body->transform().version();
    state.compoundDirty = false;
    // Joint frames are fixed to the centre of mass, which may have moved. The joints are only
    // marked for rebuilding: their remembered frames stay, so the rest pose survives. Prepare
    // handles joints after bodies, which puts them back in the same pass.
    DropJointsOf(body);
}

bool PhysicsWorld::UsePlainShape(const BodyState& state) {
    if (state.colliders.size() != 1) {
        return false;
    }
    Collider* collider = state.colliders.front();
    // Rebuilt before it is asked, since the present shape may be missing or out of date.
    RebuildShape(collider);
    // A concave mesh stays in a compound, where Bullet has always paired it.
    return collider->state->shape->isConvex();
}

btVector3 PhysicsWorld::BuildCompound(BodyState& state, const btTransform& objectPose, btScalar mass) {
    const btTransform toObject = objectPose.inverse();
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(state.colliders.size()));
    std::vector<btScalar> masses;
    masses.reserve(state.colliders.size());
    btScalar totalVolume = 0.0f;
    for (Collider* collider : state.colliders) {
        RebuildShape(collider);
        // Children are first placed relative to the object; they can move into the mass frame only
        // once that is known.
        compound->addChildShape(toObject * ColliderPose(collider), collider->state->shape.get());
        masses.push_back(AabbVolume(*collider->state->shape));
        totalVolume += masses.back();
        collider->state->syncedVersion = collider->transform().version();
    }
    for (btScalar& share : masses) {
        // Mass is shared out by bounding box volume: with mass 10 and volumes 1 and 3 the shares
        // are 2.5 and 7.5. The floor keeps shares above zero for a kinematic body, whose mass
        // arrives as 0, so that a centre can still be averaged.
        share = std::max(mass, btScalar(1e-6f)) * share / totalVolume;
    }
    btTransform principal;
    btVector3 inertia;
    // Bullet wants the centre of mass at the body's origin and the inertia along its axes. This
    // call finds that frame, and the loop below moves the children into it.
    compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    const btTransform toPrincipal = principal.inverse();
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        // The last argument puts off the box update, which is then done once for all children.
        compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
    }
    compound->recalculateLocalAabb();
    state.offset = principal;
    state.compound = std::move(compound);
    return inertia;
}

void PhysicsWorld::SyncBody(Rigidbody* body) {
    BodyState& state = *body->state;
    Transform& transform = body->transform();
    // A rebuild reads all poses and scales anew, so the finer checks below are needed only without
    // one.
    if (state.compoundDirty) {
        RebuildCompound(body);
    } else {
        const bool moved = transform.version() != state.syncedVersion;
        bool reshape = false;
        for (size_t i = 0; i < state.colliders.size() && !reshape; ++i) {
            Collider* collider = state.colliders[i];
            const Transform& own = collider->transform();
            if (&own == &transform) {
                // A collider on the body's own object cannot shift against it, so only a change of
                // scale calls for a new shape.
                reshape = moved && own.lossyScale() != collider->state->shapeScale;
            } else if (own.version() != collider->state->syncedVersion) {
                // Moving the body also changes the versions of its children. The pose within the
                // mass frame is therefore compared with the one built in, and only a child that
                // really shifted against the body forces a rebuild.
                const btTransform child = state.offset.inverse() * ObjectPose(transform).inverse() * ColliderPose(collider);
                const btTransform placed = state.compound ? state.compound->getChildTransform(static_cast<int>(i))
                                                          : btTransform::getIdentity();
                reshape = own.lossyScale() != collider->state->shapeScale || !SamePlace(child, placed);
            }
        }
        if (reshape) {
            RebuildCompound(body);
        } else if (moved) {
            const btTransform pose = ObjectPose(transform) * state.offset;
            if (body->kinematic) {
                // Only the present pose is set. Bullet still has the earlier one and takes the
                // body's velocity from the difference, so that it can push what it meets.
                state.body->setWorldTransform(pose);
            } else {
                // For a dynamic body this is a jump: the earlier pose is replaced as well and the
                // velocity stays as it was.
                state.body->setCenterOfMassTransform(pose);
                state.body->activate(true);
            }
            world->updateSingleAabb(state.body.get());
        }
    }
    // Requested moves come after the transform sync, so they win over a transform changed in the
    // same step.
    if (state.hasMovePosition || state.hasMoveRotation) {
        // Requests are for the object, while Bullet holds the centre of mass. Without rotation, an
        // offset of (0, 1, 0) and a body at (0, 6, 0) put the object at (0, 5, 0); a request for
        // (2, 5, 0) then sends the body to (2, 6, 0). A part that was not requested keeps its
        // value.
        btTransform target = state.body->getWorldTransform() * state.offset.inverse();
        if (state.hasMovePosition) {
            target.setOrigin(ToBullet(state.movePosition));
        }
        if (state.hasMoveRotation) {
            target.setRotation(ToBullet(state.moveRotation));
        }
        if (body->kinematic) {
            state.body->setWorldTransform(target * state.offset);
        } else {
            state.body->setCenterOfMassTransform(target * state.offset);
            state.body->activate(true);
        }
        world->updateSingleAabb(state.body.get());
        state.hasMovePosition = false;
        state.hasMoveRotation = false;
        // Kinematic poses are normally not written back. This lets the move reach the transform
        // once, after the step.
        state.writePoseAfterStep = true;
    }
    // Taken last, so the next call sees only changes made after this one.
    state.syncedVersion = transform.version();
    for (Collider* collider : state.colliders) {
        collider->state->syncedVersion = collider->transform().version();
    }
}

void PhysicsWorld::UpdateDamping(float seconds) {
    // Bullet's damping value depends on the step length, so it is worked out again only when that
    // changes.
    if (seconds == dampingStep) {
        return;
    }
    dampingStep = seconds;
    for (Rigidbody* body : bodies) {
        body->state->body->setDamping(DampingFor(body->linearDrag, seconds), DampingFor(body->angularDragValue, seconds));
    }
}

void PhysicsWorld::WriteBackPoses() {
    for (Rigidbody* body : bodies) {
        // Found afresh each step, since objects may have been given new parents. Parents must be
        // written first: writing one moves its children, and a child body written later then gets
        // its own simulated pose.
        body->state->depth = TransformDepth(body->transform());
    }
    // Ties go by creation, never by address, so that a replay steps the bodies in one order.
    const auto parentsFirst = [](const Rigidbody* a, const Rigidbody* b) {
        return std::pair(a->state->depth, a->GetInstanceID()) < std::pair(b->state->depth, b->GetInstanceID());
    };
    // The order seldom changes, so a cheap check usually replaces the sort.
    if (bodyOrderDirty || !std::is_sorted(bodies.begin(), bodies.end(), parentsFirst)) {
        std::sort(bodies.begin(), bodies.end(), parentsFirst);
        bodyOrderDirty = false;
    }
    for (Rigidbody* body : bodies) {
        BodyState& state = *body->state;
        const btRigidBody& rigid = *state.body;
        // Sleeping bodies have not moved, and a kinematic body follows its transform unless a move
        // was requested. Writing either would only raise versions for nothing.
        const bool write = body->kinematic ? state.writePoseAfterStep : rigid.isActive();
        state.writePoseAfterStep = false;
        if (!write) {
            continue;
        }
        const btTransform pose = rigid.getWorldTransform() * state.offset.inverse();
        body->transform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    }
    // Parents moved their children: only now are the versions final.
    for (Rigidbody* body : bodies) {
        body->state->syncedVersion = body->transform().version();
        for (Collider* collider : body->state->colliders) {
            // Keeps the next SyncBody from taking the simulation's own writes for moves. Triggers
            // and meshes under a body are left out on purpose: their versions stay behind, so the
            // next Prepare moves them after it.
            collider->state->syncedVersion = collider->transform().version();
        }
    }
}

// ---- joints -------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
    if (joint->state) {
        return;
    }
    joint->state = std::make_unique<JointState>();
    joints.push_back(joint);
}

void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
    if (!joint->state) {
        return;
    }
    DropJoint(joint);
    joints.erase(std::remove(joints.begin(), joints.end(), joint), joints.end());
    joint->state.reset();
}

void PhysicsWorld::JointChanged(CharacterJoint* joint) {
    if (!joint->state) {
        return;
    }
    DropJoint(joint);
    // A changed setting takes the present pose as the new rest pose. This is the difference from
    // DropJoint alone, which keeps the remembered frames.
    joint->state->framesKnown = false;
}

void PhysicsWorld::DropJoint(CharacterJoint* joint) {
    JointState& state = *joint->state;
    if (state.constraint) {
        if (world) {
            // Removed before it is freed, because the world holds a plain pointer to it.
            world->removeConstraint(state.constraint.get());
            worldChanged = true;
        }
        state.constraint.reset();
    }
    state.dirty = true;
}

void PhysicsWorld::DropJointsOf(Rigidbody* body) {
    for (CharacterJoint* joint : joints) {
        const JointState& state = *joint->state;
        // Compares with the bodies the constraint was built on, not with the joint's present
        // setting, since those are the ones Bullet refers to.
        if (state.constraint && (state.owner == body || state.connectedAtBuild == body)) {
            DropJoint(joint);
        }
    }
}

void PhysicsWorld::BuildJoint(CharacterJoint* joint) {
    JointState& state = *joint->state;
    Rigidbody* own = joint->GetComponent<Rigidbody>();
    // Returning leaves the joint marked dirty, so each Prepare tries again until its body is
    // ready.
    if (!own || !own->state || own->state->compoundDirty) {
        return;
    }
    Rigidbody* other = joint->connected.Get();
    // Null alone is not enough to go on: a joint that was given a body waits for it, and only one
    // that never had any is tied to the world.
    if (joint->hasConnected && (!other || !other->state || other->state->compoundDirty)) {
        return;
    }
    if (other == own) {
        return;
    }
    // The rest pose is taken once for each pair of bodies. A rebuild for other reasons uses the
    // saved frames, so a ragdoll that has already bent does not take its bent pose for the rest
    // pose.
    if (!state.framesKnown || state.owner != own || state.connectedAtBuild != other) {
        const Transform& transform = joint->transform();
        const Quaternion rotation = transform.rotation();
        const btVector3 twist = ToBullet(rotation * joint->twistAxis).normalized();
        btVector3 swing = ToBullet(rotation * joint->swingAxisValue);
        // Takes out the part along the twist axis, so the two are at right angles: twist (1, 0, 0)
        // and swing (1, 1, 0) leave (0, 1, 0).
        swing = swing - twist * twist.dot(swing);
        if (swing.length2() < 1e-8f) {
            // The axes were parallel, so any direction across the twist will do. The cross product
            // uses y unless the twist lies nearly along y, then x, so it cannot come out near
            // zero.
            swing = twist.cross(std::fabs(twist.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0));
        }
        swing.normalize();
        // Twist along x, swing 1 about z (Bullet's first swing span), y completes the frame.
        const btVector3 third = swing.cross(twist);
        // The constructor takes rows, so the three axes end up as the columns.
        const btMatrix3x3 basis(twist.x(), third.x(), swing.x(), twist.y(), third.y(), swing.y(), twist.z(), third.z(),
                                swing.z());
        const btTransform worldFrame(basis, ToBullet(transform.TransformPoint(joint->anchorPoint)));
        // Bullet's twist limit is symmetric: turn the connected frame to the middle of the range.
        const float middle = 0.5f * (joint->lowTwist + joint->highTwist) * Mathf::Deg2Rad;
        const btTransform centred = worldFrame * btTransform(btQuaternion(btVector3(1, 0, 0), middle));
        // Saved relative to the objects, not to the centres of mass, so they stay valid when a
        // body's colliders change. The offsets are worked in just below, at each build.
        state.frameInOwner = ObjectPose(own->transform()).inverse() * worldFrame;
        state.frameInConnected = other ? ObjectPose(other->transform()).inverse() * centred : centred;
        state.framesKnown = true;
    }
    const btTransform frameOwn = own->state->offset.inverse() * state.frameInOwner;
    const btTransform frameConnected =
        other ? other->state->offset.inverse() * state.frameInConnected : state.frameInConnected;
    // Bullet's shared fixed body stands for the world. The connected frame was then left in world
    // space, which fits, as that body sits at the origin.
    btRigidBody& connectedBody = other ? *other->state->body : btTypedConstraint::getFixedBody();
    state.constraint =
        std::make_unique<btConeTwistConstraint>(connectedBody, *own->state->body, frameConnected, frameOwn);
    // Half the range goes with the turned frame: limits of -20 and 70 give a middle of 25 and a
    // span of 45 to either side.
    const float twistSpan = 0.5f * std::fabs(joint->highTwist - joint->lowTwist) * Mathf::Deg2Rad;
    state.constraint->setLimit(std::fabs(joint->swing1) * Mathf::Deg2Rad, std::fabs(joint->swing2) * Mathf::Deg2Rad,
                               twistSpan);
    // The second argument switches off collisions between the two bodies, so neighbouring bones
    // may overlap at the joint.
    world->addConstraint(state.constraint.get(), true);
    worldChanged = true;
    // A sleeping body would not react to its new constraint.
    own->state->body->activate(true);
    state.owner = own;
    state.connectedAtBuild = other;
    state.dirty = false;
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::Prepare() {
    // The order counts. Settling attachments may create standalone objects and flag bodies for a
    // rebuild, and joints come last because BuildJoint refuses a body still flagged and reads the
    // offset that a rebuild sets.
    ResolveAttachments();
    for (Collider* collider : colliders) {
        // A joined collider has no object of its own; SyncBody looks after it.
        if (collider->state->object) {
            SyncStandalone(collider);
        }
    }
    for (Rigidbody* body : bodies) {
        SyncBody(body);
    }
    for (CharacterJoint* joint : joints) {
        if (joint->state->dirty) {
            BuildJoint(joint);
        }
    }
}

void PhysicsWorld::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    if (colliders.empty() && bodies.empty() && previousPairs.empty()) {
        return;
    }
    Prepare();
    UpdateDamping(seconds);
    bool anyAwake = false;
    for (Rigidbody* body : bodies) {
        // Read after Prepare and before the step, because contacts report the speed of approach
        // and the solver is about to change it. The awake flag is kept for Still.
        body->state->velocityBeforeStep = FromBullet(body->state->body->getLinearVelocity());
        body->state->awakeBeforeStep = body->state->body->isActive();
        // Kinematic bodies count as awake at all times, so a single one keeps the world stepping.
        anyAwake = anyAwake || body->state->awakeBeforeStep;
    }
    // A world where everything sleeps and nothing was moved, added or removed would step to
    // exactly where it is.
    if (anyAwake || worldChanged) {
        // With zero substeps Bullet takes one step of exactly this length, instead of cutting the
        // time into fixed steps of its own.
        world->stepSimulation(seconds, 0, seconds);
        // Cleared before the callbacks run, so what they add or change still counts for the next
        // step.
        worldChanged = false;
        WriteBackPoses();
    }
    if (Behaviour::AnyContactListener()) {
        // Runs even when the step was skipped: the manifolds are still there, so triggers go on
        // getting their Stay.
        GatherContacts();
        DispatchContacts();
    } else {
        // Nobody hears the callbacks; a listener that comes later sees every contact enter.
        previousPairs.clear();
    }
    // Raised only once the contacts are gathered, since Still compares it with the marks Prepare
    // left.
    ++stepSerial;
}

void PhysicsWorld::GatherContacts() {
    entries.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        if (manifold->getNumContacts() == 0) {
            continue;
        }
        const bool trigger = IsTrigger(objectA) || IsTrigger(objectB);
        // A resting pair keeps last step's contacts: see KeepRestingPairs.
        if ((!trigger && Resting(objectA, objectB)) || !PairAllowed(objectA, objectB)) {
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points where the shapes are near but still apart. A trigger counts
            // only real touching, while solid contacts keep such points.
            if (trigger && point.getDistance() > 0.0f) {
                continue;
            }
            Collider* colliderA = ColliderOf(objectA, point.m_index0);
            Collider* colliderB = ColliderOf(objectB, point.m_index1);
            if (!colliderA || !colliderB || colliderA == colliderB ||
                IgnoresLayers(colliderA->gameObject().layer(), colliderB->gameObject().layer())) {
                continue;
            }
            // normalWorldOnB points from B towards A.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            const Rigidbody* bodyA = colliderA->state->body;
            const Rigidbody* bodyB = colliderB->state->body;
            const Vector3 velocityA = bodyA ? bodyA->state->velocityBeforeStep : Vector3::zero();
            const Vector3 velocityB = bodyB ? bodyB->state->velocityBeforeStep : Vector3::zero();
            Vector3 relative = velocityB - velocityA;
            // The older collider becomes A, so a pair has the same key in each step whichever way
            // round Bullet holds it. Normal and velocity turn with it: the normal still points
            // towards A, and the velocity is still B's minus A's.
            if (colliderB->serial() < colliderA->serial()) {
                std::swap(colliderA, colliderB);
                normal = -normal;
                relative = -relative;
            }
            ContactEntry entry;
            entry.serialA = colliderA->serial();
            entry.serialB = colliderB->serial();
            entry.a = colliderA;
            entry.b = colliderB;
            entry.trigger = trigger;
            entry.contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            entry.contact.normal = normal;
            entry.contact.separation = point.getDistance();
            entry.relativeVelocity = relative;
            // Keeps Bullet's order of points within a pair, as std::sort may shuffle equal
            // elements.
            entry.order = entries.size();
            entries.push_back(entry);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ContactEntry& x, const ContactEntry& y) {
        return std::tie(x.serialA, x.serialB, x.trigger, x.order) < std::tie(y.serialA, y.serialB, y.trigger, y.order);
    });
    gatheredPairs.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ContactEntry& entry = entries[i];
        if (!gatheredPairs.empty()) {
            PairRecord& last = gatheredPairs.back();
            // Sorting has put the points of a pair side by side, so one look back is enough.
            // Entries for pairs (1,4), (1,4), (2,3) give a record starting at 0 with two entries
            // and one starting at 2 with one. The records hold positions in entries, which must
            // stay unchanged until dispatch is over.
            if (last.serialA == entry.serialA && last.serialB == entry.serialB && last.trigger == entry.trigger) {
                ++last.entryCount;
                continue;
            }
        }
        PairRecord record;
        record.serialA = entry.serialA;
        record.serialB = entry.serialB;
        record.a = entry.a;
        record.b = entry.b;
        record.trigger = entry.trigger;
        record.firstEntry = i;
        record.entryCount = 1;
        gatheredPairs.push_back(record);
    }
    // gatheredPairs is in key order now, which the merge depends on.
    KeepRestingPairs();
}

bool PhysicsWorld::Resting(const btCollisionObject* a, const btCollisionObject* b) const {
    // Bullet does not collide two objects that are both asleep or static, so their contacts
    // stand as they were last gathered.
    return Still(a) && Still(b);
}

// Asleep through the whole step, or a standalone collider (filed as asleep) that stayed put.
bool PhysicsWorld::Still(const btCollisionObject* object) const {
    // Read after the step, so this catches an object that was woken during it.
    if (object->isActive()) {
        return false;
    }
    if (KindOf(object) == ObjectKind::Body) {
        // A body that fell asleep in this very step was still collided, so its points are new and
        // must be gathered.
        return !static_cast<const Rigidbody*>(object->getUserPointer())->state->awakeBeforeStep;
    }
    return static_cast<const Collider*>(object->getUserPointer())->state->movedInStep != stepSerial;
}

const btCollisionObject* PhysicsWorld::ObjectOf(const Collider* collider) {
    const ColliderState* state = collider ? collider->state.get() : nullptr;
    // Null means the collider has no Bullet object to ask about, and KeepRestingPairs then drops
    // the pair.
    if (!state || !state->placed) {
        return nullptr;
    }
    if (state->inCompound) {
        return state->body && state->body->state ? state->body->state->body.get() : nullptr;
    }
    return state->object.get();
}

// The current pairs: those gathered now, merged in key order with the resting ones of the
// last step, which Bullet left untouched.
void PhysicsWorld::KeepRestingPairs() {
    const auto key = [](const PairRecord& r) { return std::tie(r.serialA, r.serialB, r.trigger); };
    currentPairs.clear();
    size_t gathered = 0;
    for (const PairRecord& pair : previousPairs) {
        // Trigger pairs are gathered in full each step, so carrying one over would list it twice.
        if (pair.trigger) {
            continue;
        }
        const Collider* a = pair.a.Get();
        const Collider* b = pair.b.Get();
        const btCollisionObject* objectA = ObjectOf(a);
        const btCollisionObject* objectB = ObjectOf(b);
        // Uses the same Resting test by which GatherContacts skips solid pairs, so a pair comes
        // from one source or the other and not from both.
        if (!objectA || !objectB || !Resting(objectA, objectB) || !PairAllowed(objectA, objectB) ||
            IgnoresLayers(a->gameObject().layer(), b->gameObject().layer())) {
            continue;
        }
        // Newly gathered pairs with smaller keys go in first, so the merged list is sorted, as
        // DispatchContacts needs.
        while (gathered < gatheredPairs.size() && key(gatheredPairs[gathered]) < key(pair)) {
            currentPairs.push_back(gatheredPairs[gathered++]);
        }
        PairRecord kept = pair;
        // The points belonged to the last step and are gone. That does no harm, as the pair counts
        // as staying and solid pairs get no Stay callback.
        kept.entryCount = 0;
        currentPairs.push_back(kept);
    }
    while (gathered < gatheredPairs.size()) {
        currentPairs.push_back(gatheredPairs[gathered++]);
    }
}

void PhysicsWorld::DispatchContacts() {
    const auto key = [](const PairRecord& r) { return std::tie(r.serialA, r.serialB, r.trigger); };
    dispatchPairs.clear();
    size_t before = 0;
    size_t now = 0;
    // Walks two sorted lists side by side. With (1,2) and (1,5) before and (1,5) and (3,4) now,
    // (1,2) gets an Exit, (1,5) a Stay and (3,4) an Enter.
    while (before < previousPairs.size() || now < currentPairs.size()) {
        if (now == currentPairs.size() ||
            (before < previousPairs.size() && key(previousPairs[before]) < key(currentPairs[now]))) {
            PairRecord exit = previousPairs[before++];
            exit.event = PairEvent::Exit;
            // Its positions point into the last step's entries, which have been replaced, so an
            // Exit carries no contact points.
            exit.entryCount = 0;
            dispatchPairs.push_back(exit);
        } else if (before == previousPairs.size() || key(currentPairs[now]) < key(previousPairs[before])) {
            PairRecord enter = currentPairs[now++];
            enter.event = PairEvent::Enter;
            dispatchPairs.push_back(enter);
        } else {
            ++before;
            PairRecord stay = currentPairs[now++];
            stay.event = PairEvent::Stay;
            // A solid pair that goes on touching is only remembered.
            if (stay.trigger) {
                dispatchPairs.push_back(stay);
            }
        }
    }
    // From here a collider that leaves the world is forgotten by the new list.
    previousPairs.swap(currentPairs);
    // Walks a list of its own, so a callback that switches a collider off, and so edits
    // previousPairs, does not disturb this loop. Callbacks must not step the world themselves, as
    // a step fills this list and entries again.
    for (const PairRecord& pair : dispatchPairs) {
        Deliver(pair);
    }
}

void PhysicsWorld::ForgetPairsOf(const Collider* collider) {
    const uint64_t serial = collider->serial();
    // Matches by serial, which no other collider shares, so it also works while the collider is
    // being destroyed.
    previousPairs.erase(std::remove_if(previousPairs.begin(), previousPairs.end(),
                                       [serial](const PairRecord& r) { return r.serialA == serial || r.serialB == serial; }),
                        previousPairs.end());
}

void PhysicsWorld::Deliver(const PairRecord& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    // An earlier callback may have destroyed either side; then neither is told.
    if (!a || !b) {
        return;
    }
    if (pair.trigger) {
        DeliverTrigger(a, b, pair.event);
        DeliverTrigger(b, a, pair.event);
    } else if (pair.event != PairEvent::Stay) {
        // Both sides share one record; the last argument says whose view to give.
        DeliverCollision(a, b, pair, true);
        DeliverCollision(b, a, pair, false);
    }
}

namespace {
// The collider's object, then its body's object when that is another one.
template <class Fn>
void ForEachReceiver(Collider* collider, Rigidbody* body, Fn&& fn) {
    GameObject& own = collider->gameObject();
    fn(own);
    // The first call runs user code, so the body is checked again before its object is told.
    if (body && body->IsAlive() && &body->gameObject() != &own) {
        fn(body->gameObject());
    }
}

template <class Fn>
void CallBehaviours(GameObject& receiver, const char* callback, Fn&& fn) {
    if (!receiver.IsAlive() || !receiver.activeInHierarchy()) {
        return;
    }
    for (Behaviour* behaviour : receiver.GetComponents<Behaviour>()) {
        // Checked before each call, because an earlier behaviour may have destroyed this one or
        // deactivated the object.
        if (!behaviour->IsAlive() || !receiver.activeInHierarchy()) {
            continue;
        }
        // Catching here lets the remaining behaviours, and the rest of the step, go on after one
        // throws.
        try {
            fn(*behaviour);
        } catch (const std::exception& error) {
            Log::Error("Exception in " + TypeName(*behaviour) + "." + callback + ": " + error.what());
        } catch (...) {
            Log::Error("Exception in " + TypeName(*behaviour) + "." + callback);
        }
    }
}
}  // namespace

void PhysicsWorld::DeliverTrigger(Collider* receiver, Collider* other, PairEvent event) {
    // A callback earlier in the same dispatch may have switched the collider off and so freed its
    // state; the body is then found by walking up the transforms.
    Rigidbody* body = receiver->state ? receiver->state->body : receiver->attachedRigidbody();
    ForEachReceiver(receiver, body, [&](GameObject& target) {
        switch (event) {
            case PairEvent::Enter:
                CallBehaviours(target, "OnTriggerEnter", [&](Behaviour& b) { b.OnTriggerEnter(other); });
                break;
            case PairEvent::Stay:
                CallBehaviours(target, "OnTriggerStay", [&](Behaviour& b) { b.OnTriggerStay(other); });
                break;
            case PairEvent::Exit:
                CallBehaviours(target, "OnTriggerExit", [&](Behaviour& b) { b.OnTriggerExit(other); });
                break;
        }
    });
}

void PhysicsWorld::DeliverCollision(Collider* receiver, Collider* other, const PairRecord& pair, bool receiverIsA) {
    Collision collision;
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.transform = &other->transform();
    collision.rigidbody = other->state ? other->state->body : nullptr;
    // The stored normal points towards A and the velocity is B's minus A's, so A gets them as they
    // are and B gets both negated. If A rests and B falls at (0, -3, 0), A is told (0, -3, 0) and
    // B (0, 3, 0).
    const float sign = receiverIsA ? 1.0f : -1.0f;
    collision.contacts.reserve(pair.entryCount);
    for (size_t i = pair.firstEntry; i < pair.firstEntry + pair.entryCount; ++i) {
        ContactPoint contact = entries[i].contact;
        contact.normal = contact.normal * sign;
        collision.contacts.push_back(contact);
    }
    // Without entries, as on Exit, firstEntry is not a valid position here, and the velocity keeps
    // its default.
    if (pair.entryCount > 0) {
        collision.relativeVelocity = entries[pair.firstEntry].relativeVelocity * sign;
    }
    Rigidbody* body = receiver->state ? receiver->state->body : nullptr;
    const bool enter = pair.event == PairEvent::Enter;
    ForEachReceiver(receiver, body, [&](GameObject& target) {
        if (enter) {
            CallBehaviours(target, "OnCollisionEnter", [&](Behaviour& b) { b.OnCollisionEnter(collision); });
        } else {
            CallBehaviours(target, "OnCollisionExit", [&](Behaviour& b) { b.OnCollisionExit(collision); });
        }
    });
}

// ---- queries ------------------------------------------------------------------------------

namespace {

// Whether a query may report this collider at all.
bool Queryable(const Collider* collider, int layerMask, bool hitTriggers) {
    return collider && LayerMask::Contains(layerMask, collider->gameObject().layer()) &&
           (hitTriggers || !collider->isTrigger());
}

bool ProxyQueryable(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (KindOf(object) == ObjectKind::Collider) {
        return Queryable(static_cast<const Collider*>(object->getUserPointer()), layerMask, hitTriggers);
    }
    return true;  // a body's children are tested one by one
}

struct QueryHit {
    Collider* collider = nullptr;
    // Share of the way from start to end: 0 at the origin, 1 at the far end.
    btScalar fraction = 1.0f;
    Vector3 point;
    Vector3 normal;
};

// Keeps the nearest hit of each collider.
void KeepNearest(std::vector<QueryHit>& hits, const QueryHit& hit) {
    for (QueryHit& known : hits) {
        // A mesh can report several of its triangles, so hits are merged by collider.
        if (known.collider == hit.collider) {
            if (hit.fraction < known.fraction) {
                known = hit;
            }
            return;
        }
    }
    hits.push_back(hit);
}

// Kept room for the queries, so that a ray in a running battle does not allocate. No query
// calls out of the physics while it fills them.
std::vector<QueryHit>& RayHitsRoom() {
    static std::vector<QueryHit> hits;
    return hits;
}

std::vector<RaycastHit>& NearestRoom() {
    // Separate from RayHitsRoom because Raycast has both in use at once: RaycastAll collects in
    // that one and writes its results here.
    static std::vector<RaycastHit> hits;
    return hits;
}

int ChildIndex(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound Bullet puts the child's number in the triangle field. For a standalone mesh
    // that field is a real triangle and must not be taken for a child, hence the check of the
    // kind.
    return KindOf(object) == ObjectKind::Body && info ? info->m_triangleIndex : -1;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(int layerMask, bool hitTriggers, btVector3 direction, std::vector<QueryHit>& hits)
        : layerMask(layerMask), hitTriggers(hitTriggers), direction(direction), hits(hits) {
        // Mesh triangles seen from behind are not hit.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        hits.clear();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyQueryable(proxy, layerMask, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        Collider* collider = PhysicsWorld::ColliderOf(object, ChildIndex(object, result.m_localShapeInfo));
        if (!Queryable(collider, layerMask, hitTriggers)) {
            // Bullet cuts the ray to whatever is returned. The closest fraction is never lowered
            // here, so the ray goes on to its end and all colliders are found.
            return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Starting inside a shape, or on its surface going out, is not a hit.
        if (result.m_hitFraction <= kStartInsideFraction && normal.dot(direction) >= 0.0f) {
            return m_closestHitFraction;
        }
        QueryHit hit;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        hit.normal = FromBullet(normal.normalized());
        KeepNearest(hits, hit);
        return m_closestHitFraction;
    }

    int layerMask;
    bool hitTriggers;
    btVector3 direction;
    std::vector<QueryHit>& hits;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(int layerMask, bool hitTriggers) : layerMask(layerMask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyQueryable(proxy, layerMask, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        Collider* collider = PhysicsWorld::ColliderOf(object, ChildIndex(object, result.m_localShapeInfo));
        if (!Queryable(collider, layerMask, hitTriggers)) {
            return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        QueryHit hit;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        // Taken as a world position, unlike the normal, which may have to be turned first.
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = FromBullet(normal.normalized());
        KeepNearest(hits, hit);
        // Left unchanged, as in RayCollector, so the sweep does not stop at its nearest hit.
        return m_closestHitFraction;
    }

    int layerMask;
    bool hitTriggers;
    std::vector<QueryHit> hits;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, int layerMask, bool hitTriggers)
        : probe(probe), layerMask(layerMask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyQueryable(proxy, layerMask, hitTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points that are merely close; a gap above zero is not an overlap.
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        // Bullet may hand over the pair either way round, so the side that is not the probe is
        // picked, along with its index.
        const bool firstIsProbe = wrap0->getCollisionObject() == probe;
        const btCollisionObject* object = firstIsProbe ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        const int index = firstIsProbe ? index1 : index0;
        Collider* collider = PhysicsWorld::ColliderOf(object, KindOf(object) == ObjectKind::Body ? index : -1);
        if (Queryable(collider, layerMask, hitTriggers) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0.0f;
    }

    const btCollisionObject* probe;
    int layerMask;
    bool hitTriggers;
    std::vector<Collider*> found;
};

bool BySerial(const QueryHit& a, const QueryHit& b) { return a.collider->serial() < b.collider->serial(); }

}  // namespace

float PhysicsWorld::RayLength(const Vector3& origin, float maxDistance) const {
    // Bullet needs a finite end point. For a ray from the origin and contents whose farthest
    // corner is (3, 4, 0), an unlimited ray gets length 5 + 1 = 6.
    if (std::isfinite(maxDistance)) {
        return maxDistance;
    }
    // An unlimited ray ends just past the farthest corner of the world's contents.
    btVector3 lo;
    btVector3 hi;
    broadphase->getBroadphaseAabb(lo, hi);
    float farthest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 point((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                              (corner & 4) ? hi.z() : lo.z());
        farthest = std::max(farthest, (point - ToBullet(origin)).length());
    }
    return farthest + 1.0f;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask) {
    std::vector<RaycastHit> result;
    RaycastAll(origin, direction, maxDistance, layerMask, result);
    return result;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& result) {
    // Cleared before the checks, so a rejected ray leaves an empty list and no old hits.
    result.clear();
    const Vector3 unit = direction.normalized();
    // Written as a negated comparison so that a distance that is not a number is rejected too.
    if (unit == Vector3::zero() || !(maxDistance > 0.0f)) {
        return;
    }
    // Lets the ray see transforms changed since the last step.
    Prepare();
    if (world->getNumCollisionObjects() == 0) {
        return;
    }
    const float length = RayLength(origin, maxDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    RayCollector collector(layerMask, queriesHitTriggers, ToBullet(unit), RayHitsRoom());
    world->rayTest(from, to, collector);
    // Bullet reports in tree order, which depends on the broadphase; sorting by serial makes the
    // result repeatable.
    std::sort(collector.hits.begin(), collector.hits.end(), BySerial);
    for (const QueryHit& found : collector.hits) {
        RaycastHit hit;
        hit.collider = found.collider;
        hit.transform = &found.collider->transform();
        hit.rigidbody = found.collider->state->body;
        // The fraction is of the whole length: 0.25 of a ray of 10 is 2.5. The point is then taken
        // from the ray itself, so it always agrees with the distance.
        hit.distance = found.fraction * length;
        hit.point = origin + unit * hit.distance;
        hit.normal = found.normal;
        result.push_back(hit);
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit& hit) {
    std::vector<RaycastHit>& hits = NearestRoom();
    RaycastAll(origin, direction, maxDistance, layerMask, hits);
    if (hits.empty()) {
        // On a miss the caller's hit is left as it was.
        return false;
    }
    // Hits come in creation order, so the first of equal distances is the oldest collider.
    const auto nearest = std::min_element(hits.begin(), hits.end(),
                                          [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    hit = *nearest;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    Prepare();
    // A zero or negative radius is tested as a tiny sphere, much like a point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector(&probe, layerMask, queriesHitTriggers);
    // The probe is never added to the world, so it causes no pairs there and needs no removal.
    world->contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return collector.found;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, int layerMask) {
    if (radius <= 0.0f) {
        // Without a radius this is a plain ray, so a shape round the origin is then not a hit.
        return RaycastAll(origin, direction, maxDistance, layerMask);
    }
    std::vector<RaycastHit> result;
    const Vector3 unit = direction.normalized();
    // Unlike for a ray, a distance of zero is allowed and reports just what the sphere overlaps at
    // the start.
    if (unit == Vector3::zero() || maxDistance < 0.0f) {
        return result;
    }
    // This also runs Prepare, so the sweep below works on the same up-to-date world.
    const std::vector<Collider*> overlapping = OverlapSphere(origin, radius, layerMask);
    std::vector<QueryHit> hits;
    for (Collider* collider : overlapping) {
        QueryHit hit;
        hit.collider = collider;
        hit.fraction = 0.0f;
        hit.normal = -unit;
        hits.push_back(hit);
    }
    // An unlimited sweep goes one radius further, so that the whole sphere passes the farthest
    // contents.
    const float length = RayLength(origin, maxDistance) + (std::isfinite(maxDistance) ? 0.0f : radius);
    if (length > 0.0f && world->getNumCollisionObjects() > 0) {
        btSphereShape sphere(radius);
        const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + unit * length));
        SweepCollector collector(layerMask, queriesHitTriggers);
        world->convexSweepTest(&sphere, from, to, collector, 0.0f);
        for (const QueryHit& swept : collector.hits) {
            // A collider touched at the start already has its hit at distance 0; the one from the
            // sweep would list it twice.
            if (std::find(overlapping.begin(), overlapping.end(), swept.collider) == overlapping.end()) {
                hits.push_back(swept);
            }
        }
    }
    std::sort(hits.begin(), hits.end(), BySerial);
    result.reserve(hits.size());
    for (const QueryHit& found : hits) {
        RaycastHit hit;
        hit.collider = found.collider;
        hit.transform = &found.collider->transform();
        hit.rigidbody = found.collider->state->body;
        hit.distance = found.fraction * length;
        // The sweep gives its own contact point, because the surface touched need not lie on the
        // line of the sphere's centre.
        hit.point = found.point;
        hit.normal = found.normal;
        result.push_back(hit);
    }
    return result;
}

}  // namespace engine
