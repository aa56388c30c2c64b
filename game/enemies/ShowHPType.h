#pragma once
// Which value an enemy's health bar shows.

#include <cstdint>

namespace holdout {

enum class ShowHPType : int32_t {
    Total = 0,
    Hat = 1,
    Shield = 2,
};

}  // namespace holdout
