#pragma once
// The replay dialog until it is built: it counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class UIReplay : public engine::Behaviour {
public:
    void Show() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
