#pragma once
// The tutorial's flags that the rest of the game reads.

#include "game/core/framework/GameStatic.h"

namespace holdout {

class KvTutorialManager {
public:
    // A tutorial step is playing; the back key is refused then.
    static inline GameStatic<bool> isTutorialPlay{"KvTutorialManager.isTutorialPlay", false};
    // The tutorial holds the action in slow motion.
    static inline GameStatic<bool> isSlowMotion{"KvTutorialManager.isSlowMotion", false};
};

}  // namespace holdout
