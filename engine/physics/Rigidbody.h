#pragma once
// A body moved by the simulation (or, when kinematic, by its transform and MovePosition).
// Its shape is every solid collider on its object and below that has no nearer body.
// A dynamic body writes its pose to the transform after each step; moving the transform by
// hand teleports the body and keeps its velocity.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace physics {
struct BodyState;
}

// How AddForce reads its vector: a force (newtons) or an acceleration acting over the next
// step, or an impulse or velocity change applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return bodyMass; }
    void SetMass(float value);
    // Linear damping: each step velocity is divided by (1 + step * drag).
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    bool freezeRotation() const { return rotationFrozen; }
    void SetFreezeRotation(bool value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // The body's pose as the simulation holds it (the object's frame, not the centre of mass).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;
    // Moves the body in the next step: a kinematic body sweeps there (pushing what it meets),
    // a dynamic one is placed there.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition, falling off linearly to zero at explosionRadius (a
    // radius of 0 reaches everywhere). The distance runs to the body's bounds; the direction
    // runs to its centre of mass from the explosion point lowered by upwardsModifier.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float angularDragValue = 0.05f;
    bool gravityOn = true;
    bool kinematic = false;
    bool rotationFrozen = false;
    Vector3 storedVelocity;
    Vector3 storedAngularVelocity;
    std::unique_ptr<physics::BodyState> state;
};

}  // namespace engine
