#pragma once
// Full-screen effects on the picture of the camera on the same object, added, removed,
// enabled and disabled at run time. Several apply in the order they were enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class CameraEffect : public Behaviour {
public:
    // Enabled effects on active objects, in the order they were enabled.
    static const std::vector<CameraEffect*>& allEffects();

    virtual EffectPass Pass() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Blends the picture towards its grey values.
class GrayscaleEffect : public CameraEffect {
public:
    float amount() const { return blend; }
    void SetAmount(float value) { blend = value; }
    EffectPass Pass() const override;

private:
    float blend = 1.0f;
};

// Smears the picture away from a centre. Its material carries "_SampleDist" (how far the
// samples reach) and "_SampleStrength" (how fast the blur grows towards the edges).
class RadialBlurEffect : public CameraEffect {
public:
    static constexpr const char* kSampleDist = "_SampleDist";
    static constexpr const char* kSampleStrength = "_SampleStrength";

    RadialBlurEffect();
    Material& material() { return parameters; }
    const Material& material() const { return parameters; }
    float sampleDist() const { return parameters.GetFloat(kSampleDist); }
    void SetSampleDist(float value) { parameters.SetFloat(kSampleDist, value); }
    float sampleStrength() const { return parameters.GetFloat(kSampleStrength); }
    void SetSampleStrength(float value) { parameters.SetFloat(kSampleStrength, value); }
    // In viewport space.
    const Vector2& center() const { return blurCenter; }
    void SetCenter(const Vector2& value) { blurCenter = value; }
    EffectPass Pass() const override;

private:
    Material parameters;
    Vector2 blurCenter{0.5f, 0.5f};
};

// Bulges the picture out from its centre, by its own amount on each axis.
class FisheyeEffect : public CameraEffect {
public:
    float strengthX() const { return strength.x; }
    void SetStrengthX(float value) { strength.x = value; }
    float strengthY() const { return strength.y; }
    void SetStrengthY(float value) { strength.y = value; }
    EffectPass Pass() const override;

private:
    Vector2 strength{0.05f, 0.05f};
};

// Covers the picture with a colour; its alpha says how much.
class ColorFlashEffect : public CameraEffect {
public:
    const Color& color() const { return flash; }
    void SetColor(const Color& value) { flash = value; }
    EffectPass Pass() const override;

private:
    Color flash{1.0f, 1.0f, 1.0f, 0.5f};
};

}  // namespace engine
