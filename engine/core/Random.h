#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// The engine's generator: one global xorshift128 state behind static calls, seeded with
// InitState (the --seed option) or, when never seeded, from the clock at the first draw.
// For the main thread only.
class Random {
public:
    static void InitState(int seed);

    // [a, b) for a < b; a when a == b; (b, a] when b < a.
    static int Range(int a, int b);
    // Between a and b, both ends included, in either order.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    // Uniform over the ball or disc of radius 1, and over the sphere's surface.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
};

// The hub's generator: the subtractive generator of the .NET runtime, so a seed gives the
// same sequence the game's numbers were tuned with. Each instance has its own state.
class SystemRandom {
public:
    // Seeded from Clock::TickCount32() (two made in one millisecond draw alike), or RunSeed.
    SystemRandom();
    explicit SystemRandom(int seed);

    // [0, INT32_MAX)
    int Next();
    // [0, maxValue), 0 when maxValue is 0; std::invalid_argument when it is negative.
    int Next(int maxValue);
    // [minValue, maxValue), minValue when they are equal; std::invalid_argument when
    // maxValue < minValue.
    int Next(int minValue, int maxValue);
    // [0, 1)
    double NextDouble();

private:
    int InternalSample();
    double Sample();
    double SampleForLargeRange();

    int seedArray[56] = {};
    int inext = 0;
    int inextp = 21;
};

} // namespace engine
