#pragma once
// The kinds of the pieces that zombies wear: the EquipmentType column of the equipment table.

#include <cstdint>

namespace holdout {

enum class EquipmentType : uint8_t {
    None = 0,
    Hat = 1,
    Shield = 4,
};

}  // namespace holdout
