#pragma once
// The announcement of newly unlocked weapons.

#include <vector>

namespace holdout {

class UnlockItemUI {
public:
    // Weapon ids still to announce.
    static inline std::vector<int> listIDGun;
};

}  // namespace holdout
