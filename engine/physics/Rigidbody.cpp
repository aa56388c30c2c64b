/*
 * Carries settings, velocities, moves and forces for one simulated body across to Bullet. Nearly
 * every method first looks at the body state: when there is none, velocities are kept in stored
 * fields and moves go to the transform, while forces are dropped. With a state, calls act on the
 * Bullet body directly or leave flags in the state for the physics world. Mass and shape changes
 * are only flagged, so methods that depend on mass, inertia or the centre of mass call EnsureBody
 * before reading them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics;

namespace {
// Bullet needs a positive mass for a moving body.
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Asking for the world creates it on first use, so a body that holds no state leaves it alone.
    if (state) {
        PhysicsWorld::Get().RemoveBody(this);
    }
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

// ---- settings -----------------------------------------------------------------------------

void Rigidbody::SetMass(float value) {
    // Zero and negative masses are raised to the minimum, which keeps the inverse mass finite.
    bodyMass = std::max(value, kMinMass);
    if (state) {
        state->compoundDirty = true;
    }
}

void Rigidbody::SetDrag(float value) {
    linearDrag = std::max(value, 0.0f);
    PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDragValue = std::max(value, 0.0f);
    PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetUseGravity(bool value) {
    gravityOn = value;
    PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    // An unchanged value stops here and so costs no rebuild.
    if (kinematic == value) {
        return;
    }
    kinematic = value;
    if (state) {
        // Mass and inertia change with it.
        state->compoundDirty = true;
        // Unlike a new mass, which waits behind the dirty flag, the switch is brought into Bullet
        // at once.
        PhysicsWorld::Get().EnsureBody(this);
    }
}

void Rigidbody::SetFreezeRotation(bool value) {
    rotationFrozen = value;
    PhysicsWorld::Get().BodySettingsChanged(this);
}

// ---- motion -------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const { return state ? FromBullet(state->body->getLinearVelocity()) : storedVelocity; }

void Rigidbody::SetVelocity(const Vector3& value) {
    if (!state) {
        storedVelocity = value;
        return;
    }
    state->body->setLinearVelocity(ToBullet(value));
    // Bullet's setter does not wake a sleeping body, so motion needs an explicit wake. A zero
    // velocity leaves a sleeper asleep.
    if (value != Vector3::zero()) {
        state->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return state ? FromBullet(state->body->getAngularVelocity()) : storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    // While rotation is frozen the value is replaced by zero, not remembered for a later unfreeze.
    const Vector3 allowed = rotationFrozen ? Vector3::zero() : value;
    if (!state) {
        storedAngularVelocity = allowed;
        return;
    }
    state->body->setAngularVelocity(ToBullet(allowed));
    if (allowed != Vector3::zero()) {
        state->body->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    if (!state) {
        return transform().position();
    }
    // Bullet's transform is the centre-of-mass frame, so undoing the offset gives the object's
    // frame. With no rotation, an offset of (0, 1, 0) and a centre at (0, 3, 0), the object is at
    // (0, 2, 0).
    return FromBullet((state->body->getWorldTransform() * state->offset.inverse()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!state) {
        return transform().rotation();
    }
    return FromBullet((state->body->getWorldTransform() * state->offset.inverse()).getRotation());
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (!state) {
        return transform().position();
    }
    // Pending collider or mass changes can shift the centre, so they are applied before it is
    // read. The cast is needed because EnsureBody takes a non-const body.
    PhysicsWorld::Get().EnsureBody(const_cast<Rigidbody*>(this));
    return FromBullet(state->body->getCenterOfMassPosition());
}

void Rigidbody::MovePosition(const Vector3& target) {
    if (!state) {
        transform().SetPosition(target);
        return;
    }
    // Only the target is recorded here, so position() does not change yet, and a second call
    // before the target is used replaces the first.
    state->movePosition = target;
    state->hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    if (!state) {
        transform().SetRotation(target);
        return;
    }
    state->moveRotation = target.normalized();
    state->hasMoveRotation = true;
}

// ---- forces -------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!state || kinematic) {
        return;
    }
    // An impulse is divided by the mass Bullet holds, which would still be the old one after
    // SetMass without this call.
    PhysicsWorld::Get().EnsureBody(this);
    btRigidBody& body = *state->body;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(value); break;
        // Multiplying by mass cancels Bullet's later division: mass 2 and acceleration 3 give
        // force 6, and so 3 again.
        case ForceMode::Acceleration: body.applyCentralForce(value * bodyMass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(value); break;
        // The linear factor is applied by hand because setLinearVelocity, unlike the force and
        // impulse calls, ignores it.
        case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor()); break;
    }
    if (force != Vector3::zero()) {
        body.activate(true);
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!state || kinematic || rotationFrozen) {
        return;
    }
    PhysicsWorld::Get().EnsureBody(this);
    btRigidBody& body = *state->body;
    const btVector3 value = ToBullet(torque);
    // The inertia turns an angular acceleration into a torque.
    const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: body.applyTorque(value); break;
        // The step multiplies torque by the inverse inertia, which leaves the requested angular
        // acceleration.
        case ForceMode::Acceleration: body.applyTorque(inertia * value); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(value); break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + value); break;
    }
    if (torque != Vector3::zero()) {
        body.activate(true);
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!state || kinematic) {
        return;
    }
    PhysicsWorld::Get().EnsureBody(this);
    btRigidBody& body = *state->body;
    // Bullet expects the point of application relative to the centre of mass, along world axes, so
    // the centre must be current by now.
    const btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyForce(value, arm); break;
        case ForceMode::Acceleration: body.applyForce(value * bodyMass, arm); break;
        case ForceMode::Impulse: body.applyImpulse(value, arm); break;
        // The centre gains exactly the given velocity: mass 4 and value 2 make an impulse of 8,
        // and 8 / 4 is 2. The spin still depends on the inertia.
        case ForceMode::VelocityChange: body.applyImpulse(value * bodyMass, arm); break;
    }
    if (force != Vector3::zero()) {
        body.activate(true);
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!state || kinematic) {
        return;
    }
    PhysicsWorld::Get().EnsureBody(this);
    btVector3 lo;
    btVector3 hi;
    state->body->getAabb(lo, hi);
    const btVector3 centre = ToBullet(explosionPosition);
    // Clamping each coordinate to the bounds gives the box's nearest point. An explosion inside
    // the box is its own nearest point, so the distance is 0 and the strength is full.
    const btVector3 nearest(std::clamp(centre.x(), lo.x(), hi.x()), std::clamp(centre.y(), lo.y(), hi.y()),
                            std::clamp(centre.z(), lo.z(), hi.z()));
    const float distance = (nearest - centre).length();
    float strength = explosionForce;
    if (explosionRadius > 0.0f) {
        if (distance >= explosionRadius) {
            return;
        }
        // With force 100, radius 10 and distance 4, the strength is 100 * (1 - 0.4) = 60.
        strength *= 1.0f - distance / explosionRadius;
    }
    // Lowering the point tilts the push upwards without affecting the falloff. From the origin,
    // with y up, a modifier of 4 and a body centre at (3, 0, 0), the direction is (3, 4, 0) / 5 =
    // (0.6, 0.8, 0).
    const Vector3 apparent = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (FromBullet(state->body->getCenterOfMassPosition()) - apparent).normalized();
    if (direction == Vector3::zero()) {
        direction = Vector3::up();
    }
    // The push goes through the centre of mass, so it adds no spin.
    AddForce(direction * strength, mode);
}

// ---- sleep --------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const { return state && state->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!state || kinematic) {
        return;
    }
    // Velocities are cleared first, so the body does not resume its old motion when woken.
    state->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    state->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    state->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (state) {
        state->body->activate(true);
    }
}

}  // namespace engine
