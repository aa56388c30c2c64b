#pragma once
// The daily-bonus screen until it is built: it counts its preparations, shows and hides.

#include "engine/core/GameObject.h"

namespace holdout {

class DailyBonusGui : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void Show() { ++shows; }
    void HideMe() { ++hides; }

    int inits = 0;
    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
