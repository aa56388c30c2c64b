/*
 * Three-float counterpart of Vector2 for world space, adding cross products, projection and angles
 * signed about an axis. A Vector2 converts to it implicitly, while the way back is the named
 * Vector2::FromVector3, defined here because it needs this complete type. The longer functions are
 * declared in the struct and defined below the free operators, whose syntax they use. Angle feeds
 * SignedAngle, Project feeds ProjectOnPlane and ClampMagnitude feeds SmoothDamp, so a change to
 * one reaches the other.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// A point or direction in the left-handed world: x right, y up, z forward.
struct Vector3 {
    // x, y and z must stay first, adjacent and in this order: engine/nav/Crowd.cpp passes &v.x to
    // Detour as an array of three floats.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // z keeps its default of 0.
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // A 2D vector lies in the z = 0 plane.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index");
        }
    }
    float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index");
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    // A vector too short to have a direction normalises to zero.
    static Vector3 Normalize(Vector3 v) {
        // (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). Crowd::Steer leans on the zero result:
        // an agent standing on its next corner gets no direction rather than NaN.
        const float mag = v.magnitude();
        return mag > 1e-5f ? Vector3(v.x / mag, v.y / mag, v.z / mag) : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // In this left-handed frame Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign, and parallel inputs give zero. For right and up only
        // the last term remains: 1 * 1 - 0 * 0 = 1, which is forward.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may be neither input: (1, 5, 0) and (2, 3, 4) give (1, 3,
    // 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle with the sign of the turn about axis (clockwise seen from the axis tip is positive).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Shortens v to maxLength and keeps its direction; a shorter v comes back unchanged. maxLength
    // must not be negative, or a long v would be flipped.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // The part of v along onNormal (any length); zero for a zero normal.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // What is left of v without its part along planeNormal, which may have any length. A zero
    // normal leaves v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // inNormal must be unit length.
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);

    // Critically damped spring as Mathf::SmoothDamp, with one speed limit on the whole vector.
    // deltaTime is the frame's time step (Time's deltaTime).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Equal when closer than 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Shares the tolerance of ==. Crowd::Separate compares pushes with zero this way, so pushes
// shorter than about 1e-5 do not call for another pass.
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

inline Vector2 Vector2::FromVector3(const Vector3& v) { return {v.x, v.y}; }

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Comparing squares saves the root when target is within reach. The separate zero test covers
    // a negative delta, which skips the second test and would divide by zero below.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // A negative delta steps away from target: from 0 towards 10 on x with -2, the factor is -0.2
    // and the result -2.
    return current + to * (maxDistanceDelta / std::sqrt(sqrDist));
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product stands for the two lengths multiplied. Very short vectors count as
    // zero too: two of length 1e-8 give 1e-16, below the limit.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only picks the sign, so its length does not matter: right to up is +90 about
    // forward and -90 about back. The angle is taken between the vectors as they are, not
    // flattened onto the plane across axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

inline Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(sqrMag));
    }
    return v;
}

inline Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    // Dividing by the squared length both normalises onNormal and scales the result, with no root.
    // (3, 4, 0) onto (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < 1e-15f) {
        return zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

inline Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

constexpr Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // The float product comes first and then scales the normal. A normal of length 2 would enter
    // twice and make the correction four times too large.
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

// velocity is the spring's memory between calls: keep one variable for each followed value and
// pass the same one every step.
inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Moves the target so that current lies exactly change away from it; without clamping it stays
    // where it was, rounding aside.
    target = current - change;
    // Needs the old velocity, so it must come before the update below.
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    // With current 10, target 0, no velocity, smoothTime 1 and deltaTime 0.5, omega is 2 and exp
    // 0.368; change and temp are both 10, so output is 7.37 and velocity -7.37.
    Vector3 output = target + (change + temp) * exp;
    // Past the target (or on it): stop there rather than spring back.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
