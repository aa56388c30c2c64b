#pragma once
// The achievement screen until it is built: it counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiAchievementEvent : public engine::Behaviour {
public:
    void Show() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
