/*
 * Builds mission entries whose map position follows the battle's config record, which the hub
 * looks up by id on each call.
 */
#include "game/core/data/UserData.h"

#include "game/config/tables/ConfigBattle.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

MisssionInfo MisssionInfo::ForBattle(int32_t battleInfoID) {
    const BattleConfig* battle = KvSystem::instance()->GetConfigByID(battleInfoID);
    return MisssionInfo{battleInfoID, 0, battle ? battle->idPosition : uint8_t{0}};
}

MisssionInfo MisssionInfo::Make(int32_t battleInfoID, uint8_t iconID, uint8_t idPosition) {
    MisssionInfo mission{battleInfoID, iconID, idPosition};
    mission.RecheckID();
    return mission;
}

void MisssionInfo::RecheckID() {
    const BattleConfig* battle = KvSystem::instance()->GetConfigByID(battleInfoID);
    // Without a record the position passed in stands: a 3 stays 3, but becomes 5 when the record
    // says 5.
    if (battle && battle->idPosition != idPosition) {
        idPosition = battle->idPosition;
    }
}

}  // namespace holdout
