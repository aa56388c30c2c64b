/*
 * Rebuilds the level index on each load and answers lookups from it, giving null while no index
 * exists.
 */
#include "game/config/tables/ConfigWaveBattle.h"

namespace holdout {

template class GConfigDataTable<WaveBattle>;

void ConfigWaveBattle::OnDataLoaded() { RebuildIndexField<int32_t>("level"); }

const std::vector<WaveBattle*>* ConfigWaveBattle::GetWaveBattle(int32_t level) const {
    return IsFieldIndexed("level") ? FindRecordsByIndex("level", level) : nullptr;
}

}  // namespace holdout
