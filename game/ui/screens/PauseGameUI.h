#pragma once
// The pause screen until it is built: it counts its shows and hides.

#include "engine/core/GameObject.h"

namespace holdout {

class PauseGameUI : public engine::Behaviour {
public:
    void Show() { ++shows; }
    void Hide() { ++hides; }

    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
