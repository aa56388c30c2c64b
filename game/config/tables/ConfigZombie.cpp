#include "game/config/tables/ConfigZombie.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace holdout {

template class GConfigDataTable<ZombieRecord>;

namespace {
// "x;y;z" with decimals; fewer than three parts leave the scale at zero. A part that is not a
// number is logged for its row alone and also leaves the scale at zero.
void ParseLocalScale(const std::string& tableName, ZombieRecord& row) {
    const std::vector<std::string> parts = engine::text::Split(row.strLocalScale, ';');
    if (parts.size() < 3) {
        return;
    }
    engine::Vector3 scale;
    if (!engine::text::TryParseFloat(parts[0], scale.x) || !engine::text::TryParseFloat(parts[1], scale.y) ||
        !engine::text::TryParseFloat(parts[2], scale.z)) {
        engine::Log::Error("Load Config " + tableName + " Error = zombie " + std::to_string(row.zombieId) +
                           ": strLocalScale \"" + row.strLocalScale + "\" is not three decimals");
        return;
    }
    row.localScale = scale;
}
}  // namespace

void ConfigZombie::OnDataLoaded() {
    RebuildIndexField<int32_t>("zombieId");
    for (ZombieRecord& row : *this) {
        ParseLocalScale(name(), row);
    }
}

const ZombieRecord* ConfigZombie::GetZombieRecord(int32_t zombieId) const {
    return IsFieldIndexed("zombieId") ? FindRecordByIndex("zombieId", zombieId) : nullptr;
}

}  // namespace holdout
