#pragma once
// A zombie kind the viewer shows before a battle: its id and the two values of its preview word.

#include <cstdint>

namespace holdout {

struct PreviewZBInfo {
    int idZombie = 0;
    uint16_t value1 = 0;
    uint16_t value2 = 0;
};

}  // namespace holdout
