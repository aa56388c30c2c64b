#pragma once
// The tutorial's flags that the rest of the game reads.

namespace holdout {

class KvTutorialManager {
public:
    // A tutorial step is playing; the back key is refused then.
    static inline bool isTutorialPlay = false;
    // The tutorial holds the action in slow motion.
    static inline bool isSlowMotion = false;
};

}  // namespace holdout
