#pragma once
// A light: directional (along its transform's +z) or a point with a range. At most
// kMaxLights enabled lights reach the shaders, the first enabled first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
public:
    static constexpr int kMaxLights = 8;

    explicit Light(LightType type = LightType::Directional) : lightType(type) {}

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& allLights();

    LightType type() const { return lightType; }
    void SetType(LightType value) { lightType = value; }
    const Color& color() const { return lightColor; }
    void SetColor(const Color& value) { lightColor = value; }
    float intensity() const { return lightIntensity; }
    void SetIntensity(float value) { lightIntensity = value; }
    // Point lights fade to nothing at this distance.
    float range() const { return lightRange; }
    void SetRange(float value) { lightRange = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType lightType;
    Color lightColor = Color::white();
    float lightIntensity = 1.0f;
    float lightRange = 10.0f;
};

}  // namespace engine
