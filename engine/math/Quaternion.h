#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation in the left-handed, y-up world. Angles are degrees; a positive angle turns
// clockwise when seen from the tip of its axis (Euler(0, 90, 0) turns forward to right).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotates z degrees about forward, then x about right, then y about up:
    // Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles that rebuild this rotation, each in [0, 360). x (pitch) lies in
    // [0, 90] or [270, 360); at the poles, where y and z turn about the same axis, z reads 0.
    Vector3 eulerAngles() const;

    // A zero axis gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // angle in [0, 360]; axis is unit length (right() for identity).
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Faces forward with up as close to upwards as forward allows. A zero forward gives
    // identity; a forward parallel to upwards turns from forward() by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // The shortest arc turning from onto to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    // Blends along the shorter way and normalises; Lerp clamps t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Constant angular speed along the shorter way; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // A zero quaternion normalises to identity.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    float& operator[](int i);
    float operator[](int i) const;
};

// Composition: (a * b) * v == a * (b * v), so b is applied first.
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates v.
Vector3 operator*(Quaternion q, Vector3 v);
// The same rotation: q and -q are equal.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
