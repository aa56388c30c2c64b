#pragma once
// A ball joint with twist and swing limits, for ragdoll bones: it holds this object's body to
// connectedBody (or to the world when there is none) at anchor. The pose when the joint is
// made is its rest pose. Twist turns about axis; swing 1 turns about swingAxis, swing 2 about
// the axis at right angles to both. Limits are in degrees.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace physics {
struct JointState;
}

class CharacterJoint : public Behaviour {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return connected.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's frame.
    const Vector3& anchor() const { return anchorPoint; }
    void SetAnchor(const Vector3& value);
    const Vector3& axis() const { return twistAxis; }
    void SetAxis(const Vector3& value);
    const Vector3& swingAxis() const { return swingAxisValue; }
    void SetSwingAxis(const Vector3& value);

    float lowTwistLimit() const { return lowTwist; }
    void SetLowTwistLimit(float degrees);
    float highTwistLimit() const { return highTwist; }
    void SetHighTwistLimit(float degrees);
    float swing1Limit() const { return swing1; }
    void SetSwing1Limit(float degrees);
    float swing2Limit() const { return swing2; }
    void SetSwing2Limit(float degrees);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    Ref<Rigidbody> connected;
    Vector3 anchorPoint;
    Vector3 twistAxis = Vector3::right();
    Vector3 swingAxisValue = Vector3::up();
    float lowTwist = -20.0f;
    float highTwist = 70.0f;
    float swing1 = 40.0f;
    float swing2 = 40.0f;
    bool hasConnected = false;  // a connected body was set: while it is gone the joint waits
    std::unique_ptr<physics::JointState> state;
};

}  // namespace engine
