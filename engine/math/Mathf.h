#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

// Scalar maths in 32-bit floats. Angles are in degrees unless a name says radians.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), as the game's tolerance checks expect.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// Mixed arguments (a float against int literals) resolve to their common type.
template <Number T, Number L, Number H>
constexpr std::common_type_t<T, L, H> Clamp(T value, L min, H max) {
    using R = std::common_type_t<T, L, H>;
    const R v = static_cast<R>(value);
    if (v < static_cast<R>(min)) {
        return static_cast<R>(min);
    }
    if (v > static_cast<R>(max)) {
        return static_cast<R>(max);
    }
    return v;
}

template <Number A, Number B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    using R = std::common_type_t<A, B>;
    return static_cast<R>(a) < static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}

template <Number A, Number B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    using R = std::common_type_t<A, B>;
    return static_cast<R>(a) > static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float Abs(float f) { return std::fabs(f); }
constexpr int Abs(int i) { return i < 0 ? -i : i; }
// Zero counts as positive.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the FPU rounding mode.
inline float Round(float f) {
    const double d = f;
    double r = std::floor(d + 0.5);
    if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) {
        r -= 1.0;
    }
    return static_cast<float>(r);
}

inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline int RoundToInt(float f) { return static_cast<int>(Round(f)); }

// True when a and b differ by no more than float rounding at their size.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bounced between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed turn from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// Interpolates along the shortest turn, so 350 -> 10 passes through 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Steps towards target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to, t clamped.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target that never overshoots it. velocity carries the
// spring's state between calls; smoothTime is roughly the time to reach the target.
// deltaTime is the frame's time step (Time's deltaTime).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

// Without a speed limit.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}

// Zero is not a power of two.
constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

// The smallest power of two >= value (0 for 0).
constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    unsigned v = static_cast<unsigned>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

}  // namespace engine::Mathf
