/*
 * Enters the selected battle and clears a bonus mission from the map afterwards. ShowMe notes
 * whether the mission is a bonus and starts the loading state; the loading manager's event, joined
 * in Start, later calls LoadingSceneEnd, which acts on that note.
 */
#include "game/services/StartBattleNotification.h"

#include "game/config/tables/ConfigBattle.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

void StartBattleNotification::Start() {
    LoadingManager::instance()->LoadingSceneEnd.Add(this, &StartBattleNotification::LoadingSceneEnd);
}

void StartBattleNotification::ShowMe() {
    // Cleared first, so the answer for an earlier mission does not carry over when this battle is
    // missing or pays by 1.
    isBonusMission = false;
    KvSystem* hub = KvSystem::instance();
    const BattleConfig* battle = hub->GetConfigByID(hub->GetCurMissionSelect().battleInfoID);
    if (battle && battle->biasReward != 1) {
        isBonusMission = true;
    }
    hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
}

void StartBattleNotification::LoadingSceneEnd() {
    KvSystem* hub = KvSystem::instance();
    // The end of loading the map itself is passed over.
    if (hub->curSceneID != SceneID::Map && isBonusMission) {
        hub->RemoveAfterEndMission(hub->GetCurMissionSelect().idPosition);
    }
}

}  // namespace holdout
