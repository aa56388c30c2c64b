#pragma once
// Frame time as the game reads it. The frame loop is the only writer.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame; inside fixed steps, the fixed step.
    static float deltaTime() { return inFixedStep ? fixedStep : scaledDelta; }
    static float unscaledDeltaTime() { return unscaledDelta; }
    static float fixedDeltaTime() { return fixedStep; }
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since start; inside fixed steps, the time of the step.
    static float time() { return static_cast<float>(inFixedStep ? fixedTimeNow : scaledTime); }
    static double timeAsDouble() { return scaledTime; }
    static float unscaledTime() { return static_cast<float>(unscaledTimeNow); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime); }
    static double realtimeAsDouble() { return realtime; }
    static int64_t frameCount() { return frames; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float value);
    static bool inFixedTimeStep() { return inFixedStep; }
    // The longest frame the game is told about, so a stall does not leap the simulation.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // The frame loop's side.
    static void BeginFrame(double unscaledSeconds, double realSeconds);
    static void EnterFixedStep(double stepTime);
    static void LeaveFixedStep();
    static void Reset();

private:
    static inline float scaledDelta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline float fixedStep = 0.02f;
    static inline double scaledTime = 0.0;
    static inline double fixedTimeNow = 0.0;
    static inline double unscaledTimeNow = 0.0;
    static inline double realtime = 0.0;
    static inline int64_t frames = 0;
    static inline float scale = 1.0f;
    static inline bool inFixedStep = false;
};

}  // namespace engine
