#pragma once
// The revive screen, as far as the battle flow reads it; until it is built it counts its shows
// and hides.

#include "engine/core/GameObject.h"
#include "game/core/framework/GameStatic.h"

namespace holdout {

class ReviveUI : public engine::Behaviour {
public:
    void Show() { ++shows; }
    void Hide() { ++hides; }

    // While set, zombies that the battle starts are paused.
    static inline GameStatic<bool> isNeedPauseZB{"ReviveUI.isNeedPauseZB", false};
    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
