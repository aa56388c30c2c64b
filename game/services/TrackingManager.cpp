#include "game/services/TrackingManager.h"

#include "engine/core/Time.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/core/battle/Gameplay.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void TrackingManager::StartSceneLoading() {
    loadStartedAt = engine::Time::realtimeSinceStartup();
    KvSystem* hub = KvSystem::instance();
    records.push_back("load start " + SceneIDName(hub->curSceneID) + " " + GameStateName(hub->gameOldState) + " " +
                      GameStateName(hub->gameCurState));
}

void TrackingManager::SetUserId(const std::string& userId) { records.push_back("user " + userId); }

void TrackingManager::StopTracking(StopTrackingReason reason) {
    // Only the first request stops the tracking; later ones find it stopped.
    if (!stopped) {
        stopped = true;
        records.push_back("stop " + std::to_string(static_cast<int>(reason)));
    }
}

void TrackingManager::StartMission() {
    const BattleConfig* battle = Gameplay::IsInstanceValid() ? Gameplay::instance()->GetBattleConfig() : nullptr;
    records.push_back("mission start " + std::to_string(battle ? battle->battleInfoID : 0));
}

void TrackingManager::EndMission(BattleResult result) {
    records.push_back("mission end " + std::to_string(static_cast<int>(result)));
}

void TrackingManager::AmmoPurchased(const UpgradeWeaponRecord& row) {
    records.push_back("ammo " + std::to_string(row.idItem) + " " + std::to_string(row.level));
}

void TrackingManager::EndSceneLoading() {
    const float seconds = engine::Time::realtimeSinceStartup() - loadStartedAt;
    records.push_back("load end " + SceneIDName(KvSystem::instance()->curSceneID) + " " + std::to_string(seconds));
}

}  // namespace holdout
