#pragma once
// The test dialog of the player's settings until it is built.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiPlayerSettingEvent : public engine::Behaviour {
public:
    int shows = 0;
};

}  // namespace holdout
