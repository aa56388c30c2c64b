#pragma once
// The screen-covering layer that outlives scene changes: splash pictures at start, a fade over
// every scene change while a loading action works behind the cover, and a simple pause layer.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class UIWidget;
}

namespace holdout {

// An action the transition runs while the screen is dark. It is a behaviour's (the loading
// screen's): the transition holds its owner by a scene reference, and an action whose owner
// is gone reads as none.
class TransitionActionDelegate {
public:
    virtual ~TransitionActionDelegate() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual bool IsFinished() = 0;
};

class TransitionManager : public engine::Behaviour {
public:
    static TransitionManager* Instance() { return instance.Get(); }

    void DoAction(TransitionActionDelegate* action, bool fadeOutFirst);
    void LoadScene(const std::string& sceneName, bool fadeOutFirst);
    void ShowStory(const std::string& sceneAfter);
    void SetGamePaused();
    int LoadingProgress() const { return loadingProgress; }
    bool WaitingStreamedScene() const { return waitingStreamedLevel; }
    // Alpha of the full-screen cover: 0 shows the scene, 1 hides it.
    float coverAlpha() const { return color.a; }
    bool isPresenting() const { return presentingSS || showingStory; }
    bool isBusy() const { return isPresenting() || fadeOutScene || fadeInScene || Action() != nullptr; }
    // The picture (by name) the splash or story shows now; empty when none.
    std::string currentPicture() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Settings, as the scene sets them.
    bool SplashScreenOnLoad = true;
    bool ClearSlpashOnEnd = true;
    bool StoryAfterSplash = true;
    bool DetectPauseRequest = false;
    bool TimedStory = false;
    engine::Vector2 TexturesNativeResolution{800.0f, 600.0f};
    bool ScaleContentTextures = true;
    float SplashScreenFadingTime = 1.5f;
    float SplashScreenWaitingTime = 3.0f;
    bool CanSkipSplashWaiting = true;
    std::string NextScene;
    engine::Color BackgroundColour = engine::Color::black();
    std::vector<std::string> CustomSplashScreenBackgrounds;
    std::vector<std::string> SplashScreenContents;
    std::vector<std::string> ClickThroughStory;
    // The full-screen cover whose alpha is the fade.
    engine::Ref<engine::UIWidget> fadingTexture;
    // Splash pictures draw below the cover; the loading screen draws above it.
    static constexpr int kCoverDepth = 95;

    static constexpr const char* STR_FadingTexture = "Fading texture";
    static constexpr const char* STR_BackgroundTexture = "Background texture";
    static constexpr const char* STR_LogoTexture = "Logo texture";

private:
    void StartSplash();
    void StepPictures(float elapsed);
    void ShowPicture(int index, bool story);
    engine::GameObject* PictureObject(const std::string& name, int width, int height, int depth);
    static constexpr int kPictureDepth = 90;
    void StepFadeOut(float elapsed);
    void StepFadeIn(float elapsed);
    void ReadTouch();
    static bool PauseKeyReleased();
    bool ResumeAsked() const;
    void StepPauseRequest();
    void Pause();
    void Unpause();
    void SetCoverAlpha(float alpha);
    float FadeRate() const;
    // The running action while its owner lives; none otherwise.
    TransitionActionDelegate* Action() const;

    static inline engine::Ref<TransitionManager> instance;

    bool gamePaused = false;
    float waitCounter = 0.0f;
    int ssIndex = 0;
    bool presentingSS = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool waiting = false;
    bool fadeInScene = false;
    bool fadeOutScene = false;
    bool showingStory = false;
    bool waitingStreamedLevel = false;
    engine::Touch touch;
    bool touched = false;
    float scale = 1.0f;
    int loadingProgress = 0;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    std::string logoPicture;
    std::string backgroundPicture;
    engine::Ref<engine::GameObject> ssBackground;
    engine::Ref<engine::GameObject> ssLogo;
    engine::Ref<engine::GameObject> pauseTexture;
    engine::Ref<engine::Behaviour> actionDelegate;
};

}  // namespace holdout
