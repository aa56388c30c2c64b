#pragma once
// The zombies' three moving speeds and, per difficulty, the chance of each. The difficult
// rates share the rows, and so the values, of the normal rates.

#include <cstdint>

namespace holdout {

// Rows of the speed table.
enum class VelocityParamID : int32_t {
    Fast = 1,
    Normal = 2,
    Slow = 3,
    Rate_Easy_Fast = 4,
    Rate_Easy_Normal = 5,
    Rate_Easy_Slow = 6,
    Rate_Normal_Fast = 7,
    Rate_Normal_Normal = 8,
    Rate_Normal_Slow = 9,
    Rate_Difficult_Fast = 7,
    Rate_Difficult_Normal = 8,
    Rate_Difficult_Slow = 9,
};

class VelocityParam {
public:
    static inline float FAST = 0.0f;
    static inline float NORMAL = 0.0f;
    static inline float SLOW = 0.0f;
    static inline float RATE_EASY_FAST = 0.0f;
    static inline float RATE_EASY_NORMAL = 0.0f;
    static inline float RATE_EASY_SLOW = 0.0f;
    static inline float RATE_NORMAL_FAST = 0.0f;
    static inline float RATE_NORMAL_NORMAL = 0.0f;
    static inline float RATE_NORMAL_SLOW = 0.0f;
    static inline float RATE_DIFFICULT_FAST = 0.0f;
    static inline float RATE_DIFFICULT_NORMAL = 0.0f;
    static inline float RATE_DIFFICULT_SLOW = 0.0f;

    // Reads the twelve values from the registry's speed table; registered as the table's
    // load step, so the registry calls it once, right after loading that table. Throws when
    // the table is missing or was not indexed.
    static void LoadParam();
};

}  // namespace holdout
