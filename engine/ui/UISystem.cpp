/*
 * Connects the toolkit to the engine when Activate first runs: a reset hook, the text drawer and
 * the script's widget lookup.
 */
#include "engine/ui/UISystem.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/input/Script.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/SceneTextDrawer.h"
#include "engine/ui/UICamera.h"

namespace engine {

void UISystem::Activate() {
    // The flag is never cleared, so repeated calls, such as one from each enabled widget, register
    // nothing twice.
    static bool active = false;
    if (active) {
        return;
    }
    active = true;
    Application::AddHook(FramePhase::Reset, "UI", [] {
        UICamera::ResetState();
        DevGui::ResetState();
    });
    TextMesh::SetTextDrawer(&GlyphTextDrawer::Instance());
    // `tap NAME` in a headless script touches the widget's centre.
    Script::SetWidgetResolver([](std::string_view name) { return UICamera::ScreenPointOf(name); });
}

}  // namespace engine
