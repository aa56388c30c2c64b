#include "game/ui/loading/SceneLoadings.h"

#include "engine/core/SceneManager.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/progression/quests/QuestManager.h"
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

namespace {
// The hub's zombie pool, found under the hub's object when the hub has none yet.
ZombiePoolManager* HubZombiePool() {
    KvSystem* hub = KvSystem::instance();
    if (!hub->zombilePool) {
        const engine::GameObject* system = engine::GameObject::Find("KvSystem");
        const engine::Transform* child = system ? system->transform().Find("ZombiePoolManager") : nullptr;
        hub->zombilePool = child ? child->gameObject().GetComponent<ZombiePoolManager>() : nullptr;
    }
    return hub->zombilePool.Get();
}

// The battle of the loaded scene; none in a place built without one.
Gameplay* SceneGameplay() { return engine::FindObjectOfType<Gameplay>(); }
}  // namespace

void FirstLoading::Update(int step) {
    if (step == kInitResourcesStep) {
        EffectPoolManager::instance()->InitAllResource();
        SoundManager::instance()->InitAllResource();
    }
    if (step == kInitQuestsStep) {
        if (QuestManager* quests = KvSystem::instance()->questManager.Get()) {
            quests->Init();
        }
    }
    SceneLoading::Update(step);
}

void FirstLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_MAP); }

void MapLoading::Update(int step) {
    if (step == kZombiePoolClearStep) {
        if (ZombiePoolManager* pool = HubZombiePool()) {
            pool->ClearPool();
        }
    }
    SceneLoading::Update(step);
}

void MapLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_MAP); }

void BattleSceneLoading::Update(int step) {
    KvSystem* hub = KvSystem::instance();
    Gameplay* gameplay = step >= kInitBattleDataStep ? SceneGameplay() : nullptr;
    switch (step) {
        case kClearFlagsStep:
            hub->isGameStarted = false;
            hub->isGameEnded = false;
            break;
        case kInitBattleDataStep:
            if (gameplay) {
                gameplay->InitBattleData();
            }
            break;
        case kInitZombieWavesStep:
            if (gameplay) {
                gameplay->InitZombieWaves();
            }
            break;
        case kClearZombiePrefabsStep:
            if (ZombiePoolManager* pool = HubZombiePool()) {
                pool->ClearZombiePrefabs();
            }
            break;
        case kLoadZombiePrefabsStep:
            if (ZombiePoolManager* pool = HubZombiePool()) {
                pool->LoadZombiePrefabs(true);
            }
            break;
        case kStartInitBattleStep:
            if (gameplay) {
                gameplay->StartInitBattle();
            }
            break;
        case kShowGuiCooldownStep:
            if (gameplay) {
                gameplay->ShowGuiCooldown();
            }
            break;
        default:
            break;
    }
    SceneLoading::Update(step);
}

BattleLoading::BattleLoading(LoadingManager* owner, SceneID place) : BattleSceneLoading(owner, place) {
    owner->OnLoadedBattle.Add(this, &BattleLoading::OnLoadedBattle);
}

// A loading given up before its end (the battle could not be played) leaves no handler behind.
BattleLoading::~BattleLoading() { manager->OnLoadedBattle.Remove(this, &BattleLoading::OnLoadedBattle); }

void BattleLoading::RequestNextState() { KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE); }

void BattleLoading::OnLoadedBattle() {
    KvSystem* hub = KvSystem::instance();
    hub->isGameStarted = true;
    hub->isGameEnded = false;
    hub->ResumeGame();
}

FastLoginLoading::FastLoginLoading(LoadingManager* owner, SceneID place) : BattleSceneLoading(owner, place) {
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
