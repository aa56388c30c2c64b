#pragma once
// Small builders for the interface toolkit's widgets, in the game's dark translucent look.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout::content {

// The layer the interface camera draws and routes touches for.
inline constexpr int kInterfaceLayer = 5;

// The interface root with its camera, kept through scene loads.
engine::GameObject* InterfaceRoot();

// The root of a screen template: on the interface's layer, a panel of its own; the screen
// manager puts it under the interface camera.
engine::GameObject* ScreenRoot(const std::string& name, int depth = 20);
// A screen that has only its component so far.
template <class T>
engine::GameObject* StandInScreen(const std::string& name) {
    engine::GameObject* root = ScreenRoot(name);
    root->AddComponent<T>();
    return root;
}

// A plain child object, at the parent's origin.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true);
engine::GameObject* UiObject(engine::GameObject* parent, const std::string& name, const engine::Vector3& position,
                             bool active = true);
// Makes the object a panel of its own, drawn above panels of a lower depth.
void MakePanel(engine::GameObject* object, int depth);
engine::UILabel* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                          const engine::Vector3& position, int depth = 2);
engine::UISprite* AddPanel(engine::GameObject* parent, const std::string& name, const std::string& atlas,
                           const std::string& sprite, int width, int height, const engine::Vector3& position,
                           int depth = 0);
// A button: a plate that takes touches, a label on it, and an action for its click.
engine::GameObject* AddButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                              int width, int height, const engine::Vector3& position,
                              std::function<void(engine::GameObject*)> onClick, int depth = 1);
// The same with an English text that shows in the player's language.
engine::UILabel* AddLocalizedLabel(engine::GameObject* parent, const std::string& name, const std::string& english,
                                   int size, const engine::Vector3& position, int depth = 2);
engine::GameObject* AddLocalizedButton(engine::GameObject* parent, const std::string& name,
                                       const std::string& english, int width, int height,
                                       const engine::Vector3& position,
                                       std::function<void(engine::GameObject*)> onClick, int depth = 1);

}  // namespace holdout::content
