/*
 * Passes the joint's settings on to the physics world. Enabling adds the joint and disabling
 * removes it; the setters store their value and call Changed, which notifies the world only while
 * state exists. Values set earlier simply stay in the fields.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    // Without state there is nothing to remove, so the world is not touched.
    if (state) {
        PhysicsWorld::Get().RemoveJoint(this);
    }
}

void CharacterJoint::OnEnable() { PhysicsWorld::Get().AddJoint(this); }

void CharacterJoint::OnDisable() { PhysicsWorld::Get().RemoveJoint(this); }

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    connected = body;
    // Kept beside the pointer to record whether a body was given; passing null clears it.
    hasConnected = body != nullptr;
    Changed();
}

void CharacterJoint::SetAnchor(const Vector3& value) {
    anchorPoint = value;
    Changed();
}

void CharacterJoint::SetAxis(const Vector3& value) {
    twistAxis = value;
    Changed();
}

void CharacterJoint::SetSwingAxis(const Vector3& value) {
    swingAxisValue = value;
    Changed();
}

void CharacterJoint::SetLowTwistLimit(float degrees) {
    lowTwist = degrees;
    Changed();
}

void CharacterJoint::SetHighTwistLimit(float degrees) {
    highTwist = degrees;
    Changed();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    swing1 = degrees;
    Changed();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    swing2 = degrees;
    Changed();
}

void CharacterJoint::Changed() {
    if (state) {
        PhysicsWorld::Get().JointChanged(this);
    }
}

}  // namespace engine
