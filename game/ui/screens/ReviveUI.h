#pragma once
// The revive screen, as far as the battle flow reads it.

namespace holdout {

class ReviveUI {
public:
    // While set, zombies that the battle starts are paused.
    static inline bool isNeedPauseZB = false;
};

}  // namespace holdout
