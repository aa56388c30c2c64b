#include "game/ui/map/KvCutsceneManager.h"

#include "engine/core/Log.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

void KvCutsceneManager::Start() {
    KvSystem* hub = KvSystem::instance();
    if (hub->userData.tutorialStep <= 1) {
        LoadingManager::instance()->LoadingSceneEnd.Add(this, &KvCutsceneManager::LoadingSceneEnd);
        subscribed = true;
        // Only a player still at the first level is new: a loaded record keeps its cash.
        if (hub->level() <= 1) {
            hub->SetGameMoney(kStartingCash);
        }
    }
    gameObject().SetActive(false);
}

void KvCutsceneManager::OnDestroy() {
    if (subscribed) {
        if (LoadingManager* loading = LoadingManager::FindInstance()) {
            loading->LoadingSceneEnd.Remove(this, &KvCutsceneManager::LoadingSceneEnd);
        }
    }
}

void KvCutsceneManager::LoadingSceneEnd() {
    KvSystem* hub = KvSystem::instance();
    // Until the tutorial's steps are built the first play has no tutorial battle: the first map
    // load marks the tutorial done for every new player, so the game may save and the current
    // mission is kept across starts.
    hub->userData.tutorialStep = hub->TutorialEndStep();
    if (hub->curSceneID == SceneID::Map && hub->isShowFirstPlay && hub->userData.tutorialStep == 1) {
        hub->curMissionSelect = hub->GetIDBattleTutorial();
        engine::Log::Info(std::to_string(hub->curMissionSelect));
        hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        LoadingManager::instance()->LoadingSceneEnd.Remove(this, &KvCutsceneManager::LoadingSceneEnd);
        subscribed = false;
        engine::Object::Destroy(&gameObject());
    }
}

}  // namespace holdout
