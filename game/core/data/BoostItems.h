#pragma once
// The battle boosts. The first two are permanent: once owned they are never used up.

#include <cstdint>

namespace holdout {

enum class BoostItems : int32_t {
    None = -1,
    NoLimitBullet = 0,
    NeverReload = 1,
    IncreaseDamage50 = 2,
    IncreaseFireSpeed30 = 3,
    DoubleGold = 4,
    DoubleXP = 5,
    DoubleFatalRate = 6,
    Count = 7,
};

}  // namespace holdout
