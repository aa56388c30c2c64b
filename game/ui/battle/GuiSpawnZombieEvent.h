#pragma once
// The zombie model quality dialog until it is built: it counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiSpawnZombieEvent : public engine::Behaviour {
public:
    void Show() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
