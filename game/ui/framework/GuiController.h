#pragma once
// The base of every screen controller: the screen is made from its template on first show,
// shown and hidden through the screen manager, and destroyed on scene loads by its flags.

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"

namespace holdout {

// One value handed to a screen when it is shown or hidden.
using GuiParam = std::variant<int, bool, float, std::string>;
using GuiParams = std::vector<GuiParam>;

// The value at index as that type, or the fallback when it is absent or of another type.
template <class T>
T ParamOr(const GuiParams& params, size_t index, T fallback) {
    if (index < params.size()) {
        if (const T* value = std::get_if<T>(&params[index])) {
            return *value;
        }
    }
    return fallback;
}

// A screen template that is missing or is no scene object.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error("NullReferenceException: " + what) {}
};

class GuiController : public engine::Behaviour {
public:
    // Called by the screen manager after it made the screen visible or shrank it.
    virtual void Hide(const GuiParams& params2);
    // Makes the screen and returns it; only the manager calls it. The base subscribes the
    // scene-load handlers the flags ask for and returns guiObject.
    virtual engine::GameObject* Init();
    virtual void Show(const GuiParams& params2);
    // Whether the manager may show the screen at all.
    virtual bool CanShow() const { return true; }

    // Hides, unregisters and destroys the screen at once, and unsubscribes.
    void DestroyThisUI();
    void LoadingSceneStart();
    void LoadingSceneEnd();

    std::string PrefabPath = "Prefab/UI/";
    std::string PrefabName;
    bool autoDeactiveOnLoadMap = true;
    bool autoDeactiveOnLoadMapEnd = false;
    bool autoDestroyOnLoad = false;
    engine::Ref<engine::GameObject> guiObject;

protected:
    // Instantiates PrefabPath + PrefabName into guiObject; a null-reference error without it.
    engine::GameObject* CreateScreen();
    // The same, with the screen's main component from its root (none when it lacks one).
    template <class T>
    T* CreateScreen() {
        return CreateScreen()->GetComponent<T>();
    }
    // Puts the screen at a world position, as the screens shown off the interface camera are.
    void PlaceAt(const engine::Vector3& world);

private:
    void Subscribe();
    void Unsubscribe();
    bool subscribedStart = false;
    bool subscribedEnd = false;
};

}  // namespace holdout
