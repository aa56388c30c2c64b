/*
 * Two-float value type with its arithmetic, interpolation, angle and spring helpers, passed around
 * by value. The member forms of normalising end in the static Normalize, and Distance, Lerp and
 * SmoothDamp build on the smaller helpers beside them. Vector3 is only declared here, because its
 * own header includes this one; FromVector3 gets its body there, so code calling it needs that
 * header. SmoothDamp's body follows the free operators because it uses them. The only state
 * between calls is the velocity that SmoothDamp's caller holds.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

struct Vector3;

// A 2D point or direction: screen positions (pixels, origin bottom-left), drags, sizes.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Drops z. Defined in Vector3.h.
    static Vector2 FromVector3(const Vector3& v);

    // Returns a reference, so v[1] = 3 writes y. An index other than 0 or 1 throws.
    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2 index");
        }
    }
    float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2 index");
        }
    }

    // No square root, so it can stay constexpr. Compare it with a squared limit, as ClampMagnitude
    // does.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    // A vector too short to have a direction normalises to zero.
    static Vector2 Normalize(Vector2 v) {
        const float mag = v.magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold also keeps 0/0 out, and a NaN
        // length fails the comparison and gives zero.
        return mag > 1e-5f ? Vector2(v.x / mag, v.y / mag) : zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // A t outside 0..1 extrapolates: between 0 and 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Turned a quarter counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to(target.x - current.x, target.y - current.y);
        const float sqrDist = to.sqrMagnitude();
        // The zero test is needed on its own: a negative delta skips the second test, and equal
        // points would then divide by zero below.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) to (3, 4) with a delta of 2, scale is 2 / 5 and the step ends at (1.2, 1.6).
        const float scale = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * scale, current.y + to.y * scale};
    }

    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN.
        const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }

    // Positive when to lies counter-clockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the z of the 3D cross product: right to up is 1 * 1 - 0 * 0 = 1,
        // hence +90, and up to right is -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }

    // maxLength must not be negative: its square would still pass the test, but the scale would
    // flip the vector.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        if (sqrMag > maxLength * maxLength) {
            const float scale = maxLength / std::sqrt(sqrMag);
            return {v.x * scale, v.y * scale};
        }
        return v;
    }

    // normal must be unit length. (1, -1) off (0, 1) has dot -1, so factor is 2 and the result (1,
    // 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }

    // Same spring as Mathf::SmoothDamp, on both axes with one speed limit.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
        // An infinite limit makes the clamp inside return its input untouched.
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling std::exp: x = 1 gives 1 / 2.715 = 0.368. At x = 0 it is 1,
    // so a zero time step leaves the position alone.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the lag limits the speed: maxSpeed 10 with smoothTime 0.5 allows 5 units. The
    // target is then moved to match, while originalTarget keeps the real one for the overshoot
    // test.
    Vector2 change = ClampMagnitude(current - target, maxChange);
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // Positive once output lies beyond the real target as seen from current: going from 0 to 1, an
    // output of 1.2 gives 1 * 0.2. Clearing velocity stops the next call from carrying on past it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
