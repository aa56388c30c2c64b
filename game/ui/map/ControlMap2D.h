#pragma once
// The map screen, as far as the hub drives it today: the big map closes.

#include "engine/core/GameObject.h"

namespace holdout {

class ControlMap2D : public engine::Behaviour {
public:
    void Hide();
};

}  // namespace holdout
