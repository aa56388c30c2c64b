#pragma once
// The distance and time of one step cycle per zombie kind, animation and speed class.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct StepDistance {
    int32_t id = 0;  // zombieType * 100 + animType * 10 + speedType
    int32_t zombieType = 0;
    int32_t animType = 0;
    int32_t speedType = 0;
    float distance = 0.0f;
    float time = 0.0f;

    static constexpr int headerLines = 2;

    static constexpr auto Columns() {
        using R = StepDistance;
        return std::tuple{
            Column("id", &R::id),
            Column("zombieType", &R::zombieType),
            Column("animType", &R::animType),
            Column("speedType", &R::speedType),
            Column("distance", &R::distance),
            Column("time", &R::time),
        };
    }
};

// The table reader is compiled once, in ConfigStepDistance.cpp, not in every user.
extern template class GConfigDataTable<StepDistance>;

// Indexed by id. No slot of the registry holds this table and nothing loads it: its rows are
// not shipped.
class ConfigStepDistance : public GConfigDataTable<StepDistance> {
public:
    ConfigStepDistance() : GConfigDataTable("ConfigStepDistance") {}

    const StepDistance* GetStepDistance(int32_t id) const;
    const StepDistance* GetStepDistancebyTypes(int32_t zombieType, int32_t animType, int32_t speedType) const;
    // Distance per second of the step cycle; 0 without a row or with a cycle of no time.
    float GetSpeed(int32_t zombieType, int32_t animType, int32_t speedType) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
