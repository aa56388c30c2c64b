/*
 * Keeps one shared list of enabled lights, in enabling order: OnEnable appends a light once,
 * OnDisable removes it.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

const std::vector<Light*>& Light::allLights() { return Enabled(); }

void Light::OnEnable() {
    // The lambda captures nothing, so the hook works on the shared list even after this light is
    // gone.
    Application::AddHook(FramePhase::Reset, "Light", [] { Enabled().clear(); });
    auto& lights = Enabled();
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) {
        lights.push_back(this);
    }
}

void Light::OnDisable() {
    auto& lights = Enabled();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

}  // namespace engine
