#pragma once
// The result screen until it is built: it counts its preparations and shows.

#include "engine/core/GameObject.h"

namespace holdout {

class ControlResult : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void ShowMe() { ++shows; }

    int inits = 0;
    int shows = 0;
};

}  // namespace holdout
