/*
 * Advances the static clocks the game reads: BeginFrame moves them on once a call, and between
 * EnterFixedStep and LeaveFixedStep deltaTime and time answer with the step's values.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("fixedDeltaTime must be above 0");
    }
    fixedStep = seconds;
}

void Time::SetTimeScale(float value) {
    if (!(value >= 0.0f) || value > 100.0f) {
        throw std::invalid_argument("timeScale must be between 0 and 100");
    }
    scale = value;
}

void Time::BeginFrame(double unscaledSeconds, double realSeconds) {
    ++frames;
    // A stall of 2 seconds adds a third of a second here, while realtime takes realSeconds whole.
    unscaledDelta = static_cast<float>(std::min<double>(unscaledSeconds, maximumDeltaTime));
    scaledDelta = unscaledDelta * scale;
    unscaledTimeNow += unscaledDelta;
    scaledTime += scaledDelta;
    realtime += realSeconds;
}

void Time::EnterFixedStep(double stepTime) {
    inFixedStep = true;
    fixedTimeNow = stepTime;
}

void Time::LeaveFixedStep() { inFixedStep = false; }

void Time::Reset() {
    scaledDelta = 0.0f;
    unscaledDelta = 0.0f;
    fixedStep = 0.02f;
    scaledTime = 0.0;
    fixedTimeNow = 0.0;
    unscaledTimeNow = 0.0;
    realtime = 0.0;
    frames = 0;
    scale = 1.0f;
    inFixedStep = false;
}

}  // namespace engine
