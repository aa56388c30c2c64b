/*
 * Keeps the list of enabled camera effects and turns each effect's settings into an EffectPass.
 * The frame's drawing walks the shared list, picks the effects on the camera's own object and asks
 * each for its pass, so the order of enabling is the order of the passes. A pass holds copies of
 * the settings, so a later change shows from the next collection on.
 */
#include "engine/render/CameraEffect.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
std::vector<CameraEffect*>& Enabled() {
    static std::vector<CameraEffect*> effects;
    return effects;
}
}  // namespace

const std::vector<CameraEffect*>& CameraEffect::allEffects() { return Enabled(); }

void CameraEffect::OnEnable() {
    Application::AddHook(FramePhase::Reset, "CameraEffect", [] { Enabled().clear(); });
    Graphics::Activate();
    auto& effects = Enabled();
    if (std::find(effects.begin(), effects.end(), this) == effects.end()) {
        effects.push_back(this);
    }
}

void CameraEffect::OnDisable() {
    auto& effects = Enabled();
    effects.erase(std::remove(effects.begin(), effects.end(), this), effects.end());
}

EffectPass GrayscaleEffect::Pass() const {
    EffectPass pass;
    pass.kind = EffectKind::Grayscale;
    pass.amount = blend;
    pass.source = this;
    return pass;
}

RadialBlurEffect::RadialBlurEffect() : parameters(Shader::Find("Unlit")) {
    parameters.SetName("RadialBlur");
    // The material is the only store for both values, and Pass reads them back from it, so a write
    // through material() counts as much as one through the setters.
    parameters.SetFloat(kSampleDist, 1.0f);
    parameters.SetFloat(kSampleStrength, 2.2f);
}

EffectPass RadialBlurEffect::Pass() const {
    EffectPass pass;
    pass.kind = EffectKind::RadialBlur;
    pass.amount = sampleDist();
    pass.strength = sampleStrength();
    pass.center = blurCenter;
    pass.source = this;
    return pass;
}

EffectPass FisheyeEffect::Pass() const {
    EffectPass pass;
    pass.kind = EffectKind::Fisheye;
    pass.strengthXY = strength;
    pass.source = this;
    return pass;
}

EffectPass ColorFlashEffect::Pass() const {
    EffectPass pass;
    pass.kind = EffectKind::ColorFlash;
    pass.color = flash;
    pass.source = this;
    return pass;
}

}  // namespace engine
