#pragma once
// On the fire button: hands its press and release to the object that fires.

#include "engine/core/GameObject.h"

namespace holdout {

class FireBtnEvent : public engine::Behaviour {
public:
    FireBtnEvent() { OnMessage("OnPress", &FireBtnEvent::OnPress); }

    // Without a target the press goes nowhere; the target need not handle it.
    void OnPress(bool pressed) {
        if (target) {
            target->SendMessage("OnFireBtnPressEvent", pressed);
        }
    }

    engine::Ref<engine::GameObject> target;
};

}  // namespace holdout
