#pragma once
// The announcement of newly unlocked weapons.

#include <vector>

#include "game/core/framework/GameStatic.h"

namespace holdout {

class UnlockItemUI {
public:
    // Weapon ids still to announce.
    static inline GameStatic<std::vector<int>> listIDGun{"UnlockItemUI.listIDGun"};
};

}  // namespace holdout
