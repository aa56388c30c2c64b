#pragma once
// Scene-wide drawing settings: fog and ambient light. They go back to their defaults whenever
// a scene is built, so each scene's builder sets its own.

#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogSettings {
    bool enabled = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;
    float startDistance = 0.0f;
    float endDistance = 300.0f;
};

class RenderSettings {
public:
    static bool fog() { return Fog().enabled; }
    static void SetFog(bool value) { Edit().enabled = value; }
    static FogMode fogMode() { return Fog().mode; }
    static void SetFogMode(FogMode value) { Edit().mode = value; }
    static const Color& fogColor() { return Fog().color; }
    static void SetFogColor(const Color& value) { Edit().color = value; }
    static float fogDensity() { return Fog().density; }
    static void SetFogDensity(float value) { Edit().density = value; }
    static float fogStartDistance() { return Fog().startDistance; }
    static void SetFogStartDistance(float value) { Edit().startDistance = value; }
    static float fogEndDistance() { return Fog().endDistance; }
    static void SetFogEndDistance(float value) { Edit().endDistance = value; }
    static const FogSettings& Fog();

    static const Color& ambientLight();
    static void SetAmbientLight(const Color& value);

    // Back to the defaults (scene builds and engine resets do it).
    static void Reset();

private:
    static FogSettings& Edit();
};

}  // namespace engine
