/*
 * Indexes the rows by zombieType when loading ends and looks them up there, giving null while that
 * index is missing.
 */
#include "game/config/tables/ConfigZombieType.h"

namespace holdout {

template class GConfigDataTable<ZombieType>;

void ConfigZombieType::OnDataLoaded() { RebuildIndexField<int32_t>("zombieType"); }

const ZombieType* ConfigZombieType::GetZombieType(int32_t zombieType) const {
    return IsFieldIndexed("zombieType") ? FindRecordByIndex("zombieType", zombieType) : nullptr;
}

}  // namespace holdout
