#include "game/config/tables/ConfigStepDistance.h"

#include <limits>

namespace holdout {

template class GConfigDataTable<StepDistance>;

void ConfigStepDistance::OnDataLoaded() { RebuildIndexField<int32_t>("id"); }

const StepDistance* ConfigStepDistance::GetStepDistance(int32_t id) const {
    return IsFieldIndexed("id") ? FindRecordByIndex("id", id) : nullptr;
}

const StepDistance* ConfigStepDistance::GetStepDistancebyTypes(int32_t zombieType, int32_t animType,
                                                               int32_t speedType) const {
    const int64_t id = int64_t{zombieType} * 100 + int64_t{animType} * 10 + speedType;
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
        return nullptr;
    }
    return GetStepDistance(static_cast<int32_t>(id));
}

float ConfigStepDistance::GetSpeed(int32_t zombieType, int32_t animType, int32_t speedType) const {
    const StepDistance* row = GetStepDistancebyTypes(zombieType, animType, speedType);
    return row && row->time > 0.0f ? row->distance / row->time : 0.0f;
}

}  // namespace holdout
