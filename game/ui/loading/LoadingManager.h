#pragma once
// Drives every scene change: darkens the screen through the transition, runs a loading of one
// step a frame with a progress panel and a tip, and before a battle holds until the player is ready.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/framework/SingletonMono.h"
#include "game/core/hub/GameTypes.h"
#include "game/ui/loading/Loading.h"
#include "game/ui/loading/UILoadingController.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout {

class LoadingManager : public SingletonMono<LoadingManager>, public TransitionActionDelegate, public IProgressable {
public:
    void LoadToScene(SceneID scene);
    void Begin() override;
    void End() override;
    bool IsFinished() override { return loadScene == SceneID::End || endLoading; }
    float GetProgress() override;
    ProgressableStatus GetProgressStatus() override;
    SceneID GetLoadingScene() const { return loadScene; }
    void OnTouchToPlay() { isReady = true; }
    void IsReadyPlay2() { isReady2 = true; }
    void ResetLoading() { step = -1; }
    const Loading* loading() const { return currentLoading.get(); }
    // The step caption under the bar; of several written in one frame the last is seen.
    void SetCaption(const std::string& text);

    LoadingManager();
    void Start() override;
    void Update() override;

    engine::Event<> LoadingSceneStart;
    engine::Event<> LoadingSceneEnd;
    engine::Event<> OnLoadedBattle;

    int step = -1;
    SceneID loadScene = SceneID::Splash;
    bool endLoading = false;
    float stepInterval = 0.0f;
    engine::Ref<UILoadingController> progressPanel;
    // The progress panel's step caption, taken at start.
    engine::Ref<engine::UILabel> lbcaption;
    engine::Ref<engine::GameObject> touchToPlay;
    engine::Ref<engine::GameObject> goTip;
    engine::Ref<engine::GameObject> loadingCamera;
    engine::Ref<engine::GameObject> questUI;
    bool isReviewZombies = true;
    bool isReady = false;
    bool isReady2 = false;

private:
    void PrepareTip(SceneID scene);
    void SelectLoading();
    void Step();
    void HoldBeforeBattle();

    std::unique_ptr<Loading> currentLoading;
};

}  // namespace holdout
