#include "game/config/tables/ConfigTimingGiftFreeTime.h"

#include <algorithm>
#include <stdexcept>

namespace holdout {

template class GConfigDataTable<ConfigTGFreeTimeData>;

void ConfigTimingGiftFreeTime::OnDataLoaded() { RebuildIndexField<int32_t>("id"); }

std::vector<ConfigTGFreeTimeData*> ConfigTimingGiftFreeTime::GetAllConfig() const {
    std::vector<ConfigTGFreeTimeData*> rows;
    rows.reserve(records().size());
    for (ConfigTGFreeTimeData& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

ConfigTGFreeTimeData* ConfigTimingGiftFreeTime::GetConfigByID(int32_t id) const {
    return isEmpty() ? nullptr : FindRecordByIndex("id", id);
}

int32_t ConfigTimingGiftFreeTime::GetTimeToSpin(int index) const {
    if (index < 0 || isEmpty()) {
        throw std::out_of_range("GetTimeToSpin needs a non-negative index and a free-spin row");
    }
    const size_t at = std::min(static_cast<size_t>(index), records().size() - 1);
    return records()[at]->timeToSpin;
}

}  // namespace holdout
