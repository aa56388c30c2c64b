#include "game/ui/loading/SceneLoadings.h"

#include "engine/core/SceneManager.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

SceneLoading::SceneLoading(LoadingManager* owner, SceneID place, int request)
    : Loading(owner), target(place), requestStep(request) {
    SetNumberLoadingSteps(100);
}

void SceneLoading::Update(int step) {
    if (step == kLoadSceneStep) {
        engine::SceneManager::LoadScene(static_cast<int>(target));
    }
    if (step == requestStep) {
        RequestNextState();
    }
    Loading::Update(step);
}

void FirstLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_MAP); }

void MapLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_MAP); }

BattleLoading::BattleLoading(LoadingManager* owner, SceneID place) : SceneLoading(owner, place, 99) {
    owner->OnLoadedBattle.Add(this, &BattleLoading::OnLoadedBattle);
}

void BattleLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE); }

void BattleLoading::OnLoadedBattle() {
    KvSystem* hub = KvSystem::instance();
    hub->isGameStarted = true;
    hub->isGameEnded = false;
    hub->ResumeGame();
}

FastLoginLoading::FastLoginLoading(LoadingManager* owner, SceneID place) : SceneLoading(owner, place, 99) {
    owner->LoadingSceneEnd.Add(this, &FastLoginLoading::OnLoadingEnd);
}

FastLoginLoading::~FastLoginLoading() { manager->LoadingSceneEnd.Remove(this, &FastLoginLoading::OnLoadingEnd); }

void FastLoginLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE); }

void FastLoginLoading::OnLoadingEnd() {
    KvSystem* hub = KvSystem::instance();
    hub->isGameStarted = true;
    hub->isGameEnded = false;
    hub->ResumeGame();
}

}  // namespace holdout
