/*
 * Keeps one process-wide set of fog and ambient values. Reads go straight to the state, while
 * writes first pass through a function that registers the resets, so a run that changes nothing
 * adds no hooks.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Application.h"
#include "engine/core/SceneLoader.h"

namespace engine {

namespace {
const Color kDefaultAmbient{0.2f, 0.2f, 0.22f, 1.0f};

struct SettingsState {
    FogSettings fog;
    Color ambient = kDefaultAmbient;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// The static initialiser runs once, so the first write adds both hooks and later writes reuse
// them.
SettingsState& Hooked() {
    static const bool hooked = [] {
        Application::AddHook(FramePhase::Reset, "RenderSettings", [] { RenderSettings::Reset(); });
        SceneLoader::sceneBuilding().Add(&State(), [](int) { RenderSettings::Reset(); });
        return true;
    }();
    (void)hooked;
    return State();
}
}  // namespace

const FogSettings& RenderSettings::Fog() { return State().fog; }

FogSettings& RenderSettings::Edit() { return Hooked().fog; }

const Color& RenderSettings::ambientLight() { return State().ambient; }

void RenderSettings::SetAmbientLight(const Color& value) { Hooked().ambient = value; }

void RenderSettings::Reset() { State() = SettingsState{}; }

}  // namespace engine
