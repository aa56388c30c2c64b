/*
 * Indexes the boss sequence by step at load and looks steps up, giving null while that index does
 * not exist.
 */
#include "game/config/tables/ConfigBossOnMapByLevel.h"

namespace holdout {

template class GConfigDataTable<BossOnMapByLevelConfig>;

void ConfigBossOnMapByLevel::OnDataLoaded() { RebuildIndexField<uint8_t>("level"); }

const BossOnMapByLevelConfig* ConfigBossOnMapByLevel::GetConfigByLevel(uint8_t level) const {
    return IsFieldIndexed("level") ? FindRecordByIndex("level", level) : nullptr;
}

}  // namespace holdout
