#include "game/content/Game.h"

#include "engine/core/SceneManager.h"
#include "game/content/Scenes.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void InitGame() {
    content::RegisterScenes();
    engine::SceneManager::LoadScene(static_cast<int>(SceneID::Splash));
}

void FillReport(nlohmann::ordered_json& report) {
    const GameState state = KvSystem::IsInstanceValid() ? KvSystem::instance()->gameCurState : GameState::GAME_STATE_NONE;
    report["gameState"] = GameStateName(state);
}

}  // namespace holdout
