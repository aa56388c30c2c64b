#include "game/services/TrackingManager.h"

#include "engine/core/Time.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void TrackingManager::StartSceneLoading() {
    loadStartedAt = engine::Time::realtimeSinceStartup();
    KvSystem* hub = KvSystem::instance();
    records.push_back("load start " + SceneIDName(hub->curSceneID) + " " + GameStateName(hub->gameOldState) + " " +
                      GameStateName(hub->gameCurState));
}

void TrackingManager::EndSceneLoading() {
    const float seconds = engine::Time::realtimeSinceStartup() - loadStartedAt;
    records.push_back("load end " + SceneIDName(KvSystem::instance()->curSceneID) + " " + std::to_string(seconds));
}

}  // namespace holdout
