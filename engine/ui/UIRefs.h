#pragma once
// Null-safe setters for the widgets a screen holds by reference: a screen whose template lacks
// one of its parts (a stand-in, a test's small scene) or whose part was destroyed leaves the
// reference empty, and setting it does nothing.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace engine {

inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

inline void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace engine
