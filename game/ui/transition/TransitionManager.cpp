/*
 * Drives splash pictures, scene fades and loading actions as a state machine stepped once a frame.
 * Update runs the first stage that applies: pictures, fade-out, a running action, then fade-in.
 * The stages share one cover alpha, color.a, so each continues from where the last left it.
 * LoadScene is used twice in a faded change: first to note the request, then, once the cover is
 * opaque, to load the scene or begin the action. Pause requests are handled after the stage.
 */
#include "game/ui/transition/TransitionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace holdout {

using engine::GameObject;

void TransitionManager::Awake() {
    // The first manager to wake stays registered and survives scene loads; a later one removes
    // itself, and Start's check keeps it from running a second splash or load.
    if (instance && instance.Get() != this) {
        Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    loadingProgress = 0;
}

void TransitionManager::OnDestroy() {
    // A duplicate's destruction must not clear the reference to the registered manager.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void TransitionManager::Start() {
    if (instance.Get() != this) {
        return;
    }
    scale = std::min(1280.0f / TexturesNativeResolution.x, 720.0f / TexturesNativeResolution.y);
    if (SplashScreenOnLoad) {
        StartSplash();
    } else {
        LoadScene(NextScene, false);
    }
}

std::string TransitionManager::currentPicture() const { return isPresenting() ? logoPicture : std::string{}; }

TransitionActionDelegate* TransitionManager::Action() const {
    return dynamic_cast<TransitionActionDelegate*>(actionDelegate.Get());
}

void TransitionManager::DoAction(TransitionActionDelegate* action, bool fadeOutFirst) {
    // The owner is stored as a behaviour, so an action that is not also an engine::Behaviour
    // becomes null and counts as no action.
    actionDelegate = dynamic_cast<engine::Behaviour*>(action);
    LoadScene({}, fadeOutFirst);
}

void TransitionManager::LoadScene(const std::string& sceneName, bool fadeOutFirst) {
    NextScene = sceneName;
    // Only the request is noted here. StepFadeOut calls this method again with false when the
    // cover is opaque.
    if (fadeOutFirst) {
        fadeOutScene = true;
        return;
    }
    if (!sceneName.empty()) {
        engine::SceneLoader::LoadScene(sceneName);
    }
    fadeInScene = true;
    // A live action keeps the cover as it is: the fade-in is called off here and set again by
    // Update when the action has finished.
    if (TransitionActionDelegate* action = Action()) {
        action->Begin();
        fadeInScene = false;
    }
}

void TransitionManager::ShowStory(const std::string& sceneAfter) {
    if (ClickThroughStory.empty()) {
        return;
    }
    fadingIn = true;
    ssIndex = 0;
    NextScene = sceneAfter;
    showingStory = true;
    ShowPicture(0, true);
}

void TransitionManager::StartSplash() {
    if (SplashScreenContents.empty()) {
        return;
    }
    ssIndex = 0;
    ShowPicture(0, false);
    presentingSS = true;
    fadingIn = true;
}

void TransitionManager::ShowPicture(int index, bool story) {
    const auto& pictures = story ? ClickThroughStory : SplashScreenContents;
    logoPicture = pictures.at(static_cast<size_t>(index));
    // With two custom backgrounds, splash pictures 0 and 1 use their own, untinted, and picture 2
    // falls back to the shared one in BackgroundColour. A story uses the shared one throughout.
    const bool ownBackground = !story && index < static_cast<int>(CustomSplashScreenBackgrounds.size());
    backgroundPicture = ownBackground ? CustomSplashScreenBackgrounds[static_cast<size_t>(index)] : "3_bg";
    // Pictures are sprites of the loading atlas, drawn above every screen and below the cover.
    if (!ssBackground) {
        ssBackground = PictureObject(STR_BackgroundTexture, 1920, 1080, kPictureDepth);
    }
    if (!ssLogo) {
        ssLogo = PictureObject(STR_LogoTexture, 768, 288, kPictureDepth + 1);
    }
    ssBackground->GetComponent<engine::UISprite>()->SetSpriteName(backgroundPicture);
    ssBackground->GetComponent<engine::UISprite>()->SetColor(ownBackground ? engine::Color::white() : BackgroundColour);
    ssLogo->GetComponent<engine::UISprite>()->SetSpriteName(logoPicture);
}

engine::GameObject* TransitionManager::PictureObject(const std::string& name, int width, int height, int depth) {
    GameObject* object = GameObject::Create(name);
    // Pictures hang under the first UI root and take its layer; without a root they hang under
    // this object.
    engine::UIRoot* root = engine::UIRoot::list().empty() ? nullptr : engine::UIRoot::list().front();
    object->transform().SetParent(root ? &root->transform() : &transform(), false);
    object->SetLayer(root ? root->gameObject().layer() : gameObject().layer());
    object->AddComponent<engine::UIPanel>()->SetDepth(depth);
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas("uiAtlasLoading1");
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    return object;
}

float TransitionManager::FadeRate() const { return 1.0f / (2.0f * SplashScreenFadingTime); }

void TransitionManager::SetCoverAlpha(float alpha) {
    color.a = alpha;
    // The alpha is recorded even without a cover widget, so the fades still advance and finish.
    if (fadingTexture) {
        fadingTexture->SetColor(color);
        fadingTexture->gameObject().SetActive(alpha > 0.0f);
    }
}

// Each picture goes through fading in, waiting and fading out, one flag at a time. The picture is
// swapped when the cover reaches 0.5. After the last one no flag is set, so the next frame takes
// the final branch, which starts the story or leaves for NextScene.
void TransitionManager::StepPictures(float elapsed) {
    float a = color.a;
    if (fadingIn) {
        a -= elapsed * FadeRate();
        if (a <= 0.0f) {
            a = 0.0f;
            fadingIn = false;
            waitCounter = 0.0f;
            waiting = true;
        }
    } else if (fadingOut) {
        a += elapsed * FadeRate();
        if (a >= 0.5f) {
            a = 0.5f;
            fadingOut = false;
            ++ssIndex;
            const auto& pictures = showingStory ? ClickThroughStory : SplashScreenContents;
            if (ssIndex < static_cast<int>(pictures.size())) {
                ShowPicture(ssIndex, showingStory);
                fadingIn = true;
            }
        }
    } else if (waiting) {
        // Splash pictures are always timed. A story picture waits for a tap or key unless
        // TimedStory is set, and CanSkipSplashWaiting matters only for timed ones.
        const bool timed = presentingSS || TimedStory;
        const bool skipAsked = touched || engine::Input::anyKeyDown();
        bool ended = false;
        if (timed) {
            waitCounter += elapsed;
            ended = waitCounter >= SplashScreenWaitingTime || (CanSkipSplashWaiting && skipAsked);
        } else {
            ended = skipAsked;
        }
        if (ended) {
            waiting = false;
            touched = false;
            fadingOut = true;
            waitCounter = 0.0f;
        }
    } else {
        // presentingSS is cleared before the story starts, so this branch is not taken again when
        // the story ends.
        if (presentingSS && StoryAfterSplash && !ClickThroughStory.empty()) {
            presentingSS = false;
            ShowStory(NextScene);
        } else {
            presentingSS = false;
            showingStory = false;
            if (ClearSlpashOnEnd) {
                SplashScreenContents.clear();
                CustomSplashScreenBackgrounds.clear();
            }
            if (ssLogo) {
                Destroy(ssLogo.Get());
            }
            if (ssBackground) {
                Destroy(ssBackground.Get());
            }
            // A scene change asked for during the pictures runs its own fade and begins its action once.
            if (!fadeOutScene) {
                LoadScene(NextScene, false);
            }
        }
    }
    SetCoverAlpha(a);
}

void TransitionManager::StepFadeOut(float elapsed) {
    float a = color.a + elapsed * FadeRate();
    if (a >= 1.0f) {
        a = 1.0f;
        fadeOutScene = false;
        SetCoverAlpha(a);
        // With a live action the name is left empty, so no scene is loaded here and the action
        // begins behind the opaque cover.
        LoadScene(Action() ? std::string{} : NextScene, false);
        return;
    }
    SetCoverAlpha(a);
}

void TransitionManager::StepFadeIn(float elapsed) {
    float a = color.a - elapsed * FadeRate();
    if (a <= 0.0f) {
        a = 0.0f;
        fadeInScene = false;
    }
    SetCoverAlpha(a);
}

void TransitionManager::Pause() {
    // A tap left over from play would otherwise count in ResumeAsked and end the pause at once.
    touched = false;
    if (!pauseTexture) {
        pauseTexture = GameObject::Create("Pause texture");
        pauseTexture->transform().SetParent(&transform(), false);
    }
    SetCoverAlpha(0.25f);
    engine::Time::SetTimeScale(0.0f);
    gamePaused = true;
}

void TransitionManager::Unpause() {
    SetCoverAlpha(0.0f);
    if (pauseTexture) {
        DestroyImmediate(pauseTexture.Get());
    }
    gamePaused = false;
    engine::Time::SetTimeScale(1.0f);
}

void TransitionManager::SetGamePaused() { Pause(); }

// The mark stays set until a wait that ends by a tap takes it, or a pause clears it.
void TransitionManager::ReadTouch() {
    if (engine::Input::touchCount() == 0) {
        return;
    }
    touch = engine::Input::GetTouch(0);
    if (touch.tapCount > 0) {
        touched = true;
    }
}

bool TransitionManager::PauseKeyReleased() {
    using engine::Input;
    using engine::KeyCode;
    return Input::GetKeyUp(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Pause) || Input::GetKeyUp(KeyCode::Menu);
}

bool TransitionManager::ResumeAsked() const {
    using engine::Input;
    return Input::GetKeyUp(engine::KeyCode::Escape) || Input::GetMouseButtonUp(0) || touched;
}

// Escape both pauses and resumes. The else keeps one release from doing both in the same frame.
void TransitionManager::StepPauseRequest() {
    if (!gamePaused) {
        if (PauseKeyReleased()) {
            Pause();
        }
    } else if (ResumeAsked()) {
        Unpause();
    }
}

void TransitionManager::Update() {
    ReadTouch();
    // Fades count real time, so they run while the game's time is stopped.
    const float elapsed = engine::Time::unscaledDeltaTime();
    if (presentingSS || showingStory) {
        StepPictures(elapsed);
    } else if (fadeOutScene) {
        StepFadeOut(elapsed);
    } else if (TransitionActionDelegate* action = Action()) {
        if (action->IsFinished()) {
            fadeInScene = true;
            // The reference is cleared before End runs, so an action that End might start through
            // DoAction is not wiped out.
            actionDelegate.Reset();
            action->End();
        }
    } else if (fadeInScene) {
        StepFadeIn(elapsed);
    } else if (waitingStreamedLevel) {
        // Scenes are built whole at a frame's end, so a waiting load can start at once.
        waitingStreamedLevel = false;
        LoadScene(NextScene, false);
    }
    if (DetectPauseRequest) {
        StepPauseRequest();
    }
}

}  // namespace holdout
