// The hub's mission operations.

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

// The listed battles only: the endless battles derived past them come with the battle table's
// own lookup.
const BattleConfig* KvSystem::GetConfigByID(int battleInfoID) {
    ConfigManager& config = ConfigManager::instance();
    if (!config.configBattle) {
        config.Init();
    }
    if (!config.configBattle) {
        return nullptr;
    }
    for (const BattleConfig& battle : *config.configBattle) {
        if (battle.battleInfoID == battleInfoID) {
            return &battle;
        }
    }
    return nullptr;
}

}  // namespace holdout
