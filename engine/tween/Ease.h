#pragma once
// Easing curves: progress in [0, 1] to eased progress, 0 at 0 and 1 at 1. Back curves
// overshoot outside [0, 1] in between.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t is clamped to [0, 1]; the ends are exact.
float Evaluate(Ease ease, float t);

}  // namespace engine
