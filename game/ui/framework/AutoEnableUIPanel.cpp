/*
 * Switches off the enabled panels under the given roots and remembers just those, so that Undo
 * does not turn on a panel that was off before. Undo belongs between two calls of
 * DisableAllUIPanel: the second call empties the list and skips panels that are already off.
 */
#include "game/ui/framework/AutoEnableUIPanel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/UIPanel.h"

namespace holdout {

namespace {

// The guide, the map's always-on parts and the combo counter stay on through battles.
constexpr std::array<std::string_view, 4> kKeptPanels = {"-1NPCGirl", "AllGO", "UIPanelStatic", "Combo(Clone)"};

// Names are compared whole, so a panel called "Combo" would not be kept.
bool IsKept(const engine::UIPanel& panel) {
    return std::find(kKeptPanels.begin(), kKeptPanels.end(), panel.gameObject().name()) != kKeptPanels.end();
}

}  // namespace

void AutoEnableUIPanel::DisableAllUIPanel(const std::vector<engine::GameObject*>& roots) {
    disable.clear();
    for (engine::GameObject* root : roots) {
        // Null roots are allowed, since the screen manager passes one for a map part it lacks.
        if (!root) {
            continue;
        }
        for (engine::UIPanel* panel : root->GetComponentsInChildren<engine::UIPanel>()) {
            if (panel->enabled() && !IsKept(*panel)) {
                disable.emplace_back(panel);
                panel->SetEnabled(false);
            }
        }
    }
}

void AutoEnableUIPanel::Undo() {
    for (const engine::Ref<engine::UIPanel>& panel : disable) {
        if (panel) {
            panel->SetEnabled(true);
        }
    }
}

}  // namespace holdout
