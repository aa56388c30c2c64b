#pragma once
// Switches the map interface's panels off while a battle scene is loaded, and back on.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class UIPanel;
}

namespace holdout {

class AutoEnableUIPanel : public engine::Behaviour {
public:
    // Switches off every enabled panel under the given roots but the four that stay; the list
    // of those switched off replaces the last one.
    void DisableAllUIPanel(const std::vector<engine::GameObject*>& roots);
    // Switches back on every panel of the last list that still exists; the list stays.
    void Undo();

    std::vector<engine::Ref<engine::UIPanel>> disable;
};

}  // namespace holdout
