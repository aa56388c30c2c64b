/*
 * Builds a quaternion straight from three Euler angles by taking the sine and cosine of each half
 * angle once and combining them.
 */
#include "engine/anim/EulerFloat.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Quaternions use half angles, hence 360 and not 180. A turn of 90 degrees about y gives pi / 4
// and the result (0, 0.7071, 0, 0.7071).
constexpr float kHalfRadiansPerDegree = std::numbers::pi_v<float> / 360.0f;
}  // namespace

Quaternion EulerToRotationFloat(const Vector3& degrees) {
    const float hx = degrees.x * kHalfRadiansPerDegree;
    const float hy = degrees.y * kHalfRadiansPerDegree;
    const float hz = degrees.z * kHalfRadiansPerDegree;
    const float sx = std::sin(hx);
    const float cx = std::cos(hx);
    const float sy = std::sin(hy);
    const float cy = std::cos(hy);
    const float sz = std::sin(hz);
    const float cz = std::cos(hz);
    // qY * qX * qZ multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

}  // namespace engine
