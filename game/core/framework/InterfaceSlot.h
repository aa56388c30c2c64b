#pragma once
// The interface's font and camera, for the toolbox: the screen manager fills the slot when it
// wakes (the first manager keeps it). Empty while no live manager has filled it.

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class Font;
}  // namespace engine

namespace holdout {

class InterfaceSlot {
public:
    using FontReader = engine::Font* (*)(const engine::Behaviour& manager);
    using CameraReader = engine::Camera* (*)(const engine::Behaviour& manager);

    static engine::Font* Font() {
        const engine::Behaviour* manager = managerObject.Get();
        return manager && font ? font(*manager) : nullptr;
    }
    static engine::Camera* Camera() {
        const engine::Behaviour* manager = managerObject.Get();
        return manager && camera ? camera(*manager) : nullptr;
    }
    static void Fill(engine::Behaviour& manager, FontReader readFont, CameraReader readCamera) {
        if (!managerObject) {
            managerObject = &manager;
            font = readFont;
            camera = readCamera;
        }
    }

private:
    static inline engine::Ref<engine::Behaviour> managerObject;
    static inline FontReader font = nullptr;
    static inline CameraReader camera = nullptr;
};

}  // namespace holdout
