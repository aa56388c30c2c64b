#include "game/core/data/UserData.h"

#include "game/config/tables/ConfigBattle.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void MisssionInfo::RecheckID() {
    const BattleConfig* battle = KvSystem::instance()->GetConfigByID(battleInfoID);
    if (battle && battle->idPosition != idPosition) {
        idPosition = battle->idPosition;
    }
}

}  // namespace holdout
