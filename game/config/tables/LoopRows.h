#pragma once
// Shared steps of the tables that carry a loop row (key 0): rows for keys beyond the last
// listed one are the last listed row plus the loop row's values times the distance to it.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace holdout::looprows {

// Takes the first row whose key is 0 out of the rows; later rows with key 0 stay.
template <class R, class Key>
std::unique_ptr<R> TakeLoopRow(std::vector<std::unique_ptr<R>>& rows, Key R::*key) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if ((**it).*key == 0) {
            std::unique_ptr<R> loop = std::move(*it);
            rows.erase(it);
            return loop;
        }
    }
    return nullptr;
}

// base + step * distance; a result outside the 32-bit range or below 0 becomes the 32-bit maximum.
inline int32_t GrowSaturated(int32_t base, int32_t step, int64_t distance) {
    const int64_t value = static_cast<int64_t>(base) + static_cast<int64_t>(step) * distance;
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

// base + step * distance kept modulo 256.
inline uint8_t GrowWrapped(uint8_t base, uint8_t step, int64_t distance) {
    return static_cast<uint8_t>(static_cast<int64_t>(base) + static_cast<int64_t>(step) * distance);
}

}  // namespace holdout::looprows
