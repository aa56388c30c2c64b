#pragma once
// The animation step's Euler conversion, in float: a skeleton turns every bone every frame,
// and this agrees with Quaternion::Euler to the engine's tolerance.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Degrees applied in Z, X, Y order, as Quaternion::Euler.
Quaternion EulerToRotationFloat(const Vector3& degrees);

}  // namespace engine
