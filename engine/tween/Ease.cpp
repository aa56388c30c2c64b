/*
 * Turns linear progress into eased progress along a chosen curve. Evaluate answers for both ends
 * itself and hands only values strictly between 0 and 1 to Curve, which picks the formula. The
 * helpers get the Out and InOut shapes by mirroring and halving, so a change to one helper reaches
 * several curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The classic back overshoot of about 10 %.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float x, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) {
        result *= x;
    }
    return result;
}

float InPower(float t, int n) { return Pow(t, n); }
float OutPower(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPower(float t, int n) {
    // The halves meet at 0.5. With n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives
    // 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four arcs of one parabola, joined where they reach 1. Each added constant is that arc's lowest
// value: the second is centred on 1.5 / d1, where it dips to 0.75.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) {
        return n1 * t * t;
    }
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            if (t < 0.5f) {
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float v = u - 2.0f;
            return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Negated so that NaN, for which t > 0 is false, also gives 0 and never reaches Curve.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, t);
}

}  // namespace engine
