#include "game/config/tables/ConfigZombieType.h"

namespace holdout {

void ConfigZombieType::OnDataLoaded() { RebuildIndexField<int32_t>("zombieType"); }

const ZombieType* ConfigZombieType::GetZombieType(int32_t zombieType) const {
    return IsFieldIndexed("zombieType") ? FindRecordByIndex("zombieType", zombieType) : nullptr;
}

}  // namespace holdout
