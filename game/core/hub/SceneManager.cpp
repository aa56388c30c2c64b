/*
 * Translates between SceneID and the engine's scene indices by plain casts, so the enum's values
 * must match the order of the engine's scene list. Direct loads go to SceneLoader, while screened
 * ones are handed to LoadingManager.
 */
#include "game/core/hub/SceneManager.h"

#include "engine/core/SceneLoader.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

void SceneManager::Start() {
    if (uiLoading) {
        uiLoading->SetActive(false);
    }
}

SceneID SceneManager::GetCurrentScene() const { return static_cast<SceneID>(engine::SceneLoader::activeSceneIndex()); }

void SceneManager::LoadScene(SceneID scene) { engine::SceneLoader::LoadScene(static_cast<int>(scene)); }

void SceneManager::LoadSceneWithLoading(SceneID scene) { LoadingManager::instance()->LoadToScene(scene); }

}  // namespace holdout
