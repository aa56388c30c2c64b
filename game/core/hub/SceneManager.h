#pragma once
// The first scene's small scene helper: the current scene, and direct or screened loads.

#include "engine/core/GameObject.h"
#include "game/core/hub/GameTypes.h"

namespace holdout {

class SceneManager : public engine::Behaviour {
public:
    // A loading indicator, hidden when the component first starts.
    engine::Ref<engine::GameObject> uiLoading;

    void Start() override;
    SceneID GetCurrentScene() const;
    // At once, without the loading screen.
    void LoadScene(SceneID scene);
    void LoadSceneWithLoading(SceneID scene);
    void HideSplash() {}
};

}  // namespace holdout
