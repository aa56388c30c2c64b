#pragma once
// The timing-gift screen until it is built: it counts its preparations and shows.

#include "engine/core/GameObject.h"

namespace holdout {

class ControlTimingGift : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void ShowTimingGift() { ++shows; }

    int inits = 0;
    int shows = 0;
};

}  // namespace holdout
