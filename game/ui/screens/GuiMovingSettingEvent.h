#pragma once
// The test dialog of the player's movement settings until it is built.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiMovingSettingEvent : public engine::Behaviour {
public:
    int shows = 0;
};

}  // namespace holdout
