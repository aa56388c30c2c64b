#pragma once
// The revive screen, as far as the battle flow reads it.

#include "game/core/framework/GameStatic.h"

namespace holdout {

class ReviveUI {
public:
    // While set, zombies that the battle starts are paused.
    static inline GameStatic<bool> isNeedPauseZB{"ReviveUI.isNeedPauseZB", false};
};

}  // namespace holdout
