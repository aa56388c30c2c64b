#include "game/content/ui/UiTemplates.h"

#include <string>

#include "engine/resources/Templates.h"

namespace holdout::content {

namespace {

constexpr UiTemplate kUiTemplates[] = {
    {"Prefab/UI/TransitionManager", BuildTransitionManager},
    {"Prefab/UI/LoadingManager", BuildLoadingManager},
    {"Prefab/UI/GuiManager", BuildGuiManager},
    {"Prefab/UI/KvMessageBox", BuildKvMessageBox},
    {"Prefab/UI/Notice", BuildKvNofitication},
    {"Prefab/UI/SuperMenu", BuildSuperMenu},
};

}  // namespace

std::span<const UiTemplate> UiTemplates() { return kUiTemplates; }

void RegisterUiTemplates() {
    for (const UiTemplate& entry : kUiTemplates) {
        engine::Templates::Register(std::string(entry.path), entry.build);
    }
}

engine::GameObject* PlaceUi(std::string_view path) {
    for (const UiTemplate& entry : kUiTemplates) {
        if (entry.path == path) {
            return entry.build();
        }
    }
    return nullptr;
}

}  // namespace holdout::content
