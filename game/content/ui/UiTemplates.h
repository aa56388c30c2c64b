#pragma once
// Every interface template of the game in one list, by resource path ("Prefab/UI/" + name).
// A screen's builder lives at content/ui/<area>/<Screen>.cpp, beside its controller's folder
// ui/<area>/, and builds with the widget kit of content/Interface.h; its root goes under the
// interface root unless the screen is a manager of its own.

#include <span>
#include <string_view>

#include "engine/core/GameObject.h"

namespace holdout::content {

struct UiTemplate {
    std::string_view path;
    // Builds the screen and returns its root.
    engine::GameObject* (*build)();
};

// In the order the first scene places them: creation order is wake order.
std::span<const UiTemplate> UiTemplates();

// Registers every interface template with the engine's templates, so a path makes a copy.
void RegisterUiTemplates();

// Builds the screen of that path where a scene holds it: under its own name, awake at once.
// Nothing for a path the list does not have.
engine::GameObject* PlaceUi(std::string_view path);

// The builders, one file each.
engine::GameObject* BuildTransitionManager();
engine::GameObject* BuildLoadingManager();
engine::GameObject* BuildGuiManager();
engine::GameObject* BuildKvMessageBox();
engine::GameObject* BuildKvNofitication();
engine::GameObject* BuildSuperMenu();

}  // namespace holdout::content
