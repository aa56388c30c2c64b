#include "game/ui/framework/GuiManager.h"

#include <algorithm>

#include "game/ui/loading/LoadingManager.h"

namespace holdout {

void GuiManager::Show(const std::string& controller) {
    if (!IsShowing(controller)) {
        showing.push_back(controller);
    }
    shownOrder.push_back(controller);
    std::erase_if(parameters, [&](const auto& entry) { return entry.first == controller; });
}

void GuiManager::Show(const std::string& controller, int parameter) {
    Show(controller);
    parameters.emplace_back(controller, parameter);
}

int GuiManager::lastParameter(const std::string& controller) const {
    for (const auto& [name, parameter] : parameters) {
        if (name == controller) {
            return parameter;
        }
    }
    return 0;
}

void GuiManager::Hide(const std::string& controller) { std::erase(showing, controller); }

bool GuiManager::IsShowing(const std::string& controller) const {
    return std::find(showing.begin(), showing.end(), controller) != showing.end();
}

void GuiManager::ShowZombieViewer() {
    Show("uiZombie3DController");
    Hide("uiZombie3DController");
    LoadingManager::instance()->IsReadyPlay2();
}

}  // namespace holdout
