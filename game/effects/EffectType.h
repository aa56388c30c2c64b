#pragma once
// The material of a shootable surface, which picks its hit effect and sound.

#include <cstdint>

namespace holdout {

enum class EffectType : int32_t {
    Wall = 1,
    Ground = 2,
    Iron = 3,
};

}  // namespace holdout
