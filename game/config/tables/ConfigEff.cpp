/*
 * Indexes the effect rows at load and turns ids into resource paths.
 */
#include "game/config/tables/ConfigEff.h"

#include <limits>

namespace holdout {

template class GConfigDataTable<EffConfig>;

void ConfigEff::OnDataLoaded() { RebuildIndexField<uint16_t>("id"); }

std::string ConfigEff::GetPathByName(int32_t id) const {
    // The range is checked before the cast, which would turn 65537 into id 1.
    if (isEmpty() || id < 0 || id > std::numeric_limits<uint16_t>::max()) {
        return {};
    }
    const EffConfig* row = FindRecordByIndex("id", static_cast<uint16_t>(id));
    return row ? row->path : std::string();
}

}  // namespace holdout
