/*
 * Runs the opening logos as a small state machine and then hands over to the start menu. Awake
 * hides the menu, Start picks the first step that has a logo, and Update advances one step at a
 * time through currentStep and currentTime. Update does nothing while a transition is presenting,
 * so that time is not charged to a logo.
 */
#include "game/ui/screens/LogoController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout {

void LogoController::Awake() {
    if (KvSystem* hub = KvSystem::FindInstance(); hub && hub->goSuperMenu) {
        hub->goSuperMenu->SetActive(false);
    }
}

void LogoController::Start() {
    currentTime = 0.0f;
    if (publisher) {
        currentStep = MyStep::ShowPublisher;
    } else if (developer) {
        currentStep = MyStep::ShowDeveloper;
    } else {
        currentStep = MyStep::Done;
    }
}

void LogoController::Update() {
    // A first launch's title card draws over the logos: they wait for it, so each is seen whole.
    if (const TransitionManager* transition = TransitionManager::Instance(); transition && transition->isPresenting()) {
        return;
    }
    switch (currentStep) {
        case MyStep::ShowPublisher:
            ShowLogo(publisher, MyStep::ShowDeveloper);
            break;
        case MyStep::ShowDeveloper:
            ShowLogo(developer, MyStep::Done);
            break;
        case MyStep::Done:
            ShowStartMenu();
            break;
    }
}

// Time counts even without a renderer. With 1.5 seconds per logo and frames of 0.5, the third
// frame reaches 1.5 and moves on; the logo stays drawn until the next Update acts on the new step.
void LogoController::ShowLogo(const std::shared_ptr<engine::Sprite>& logo, MyStep next) {
    if (!logo) {
        currentStep = next;
        return;
    }
    if (spriteRenderer && spriteRenderer->sprite() != logo) {
        spriteRenderer->SetSprite(logo);
    }
    currentTime += engine::Time::deltaTime();
    if (currentTime >= timeShowPerLogo) {
        currentStep = next;
        // The next logo starts from zero; any overshoot is dropped rather than taken off its time.
        currentTime = 0.0f;
    }
}

void LogoController::ShowStartMenu() {
    if (KvSystem* hub = KvSystem::FindInstance()) {
        if (hub->goSuperMenu) {
            hub->goSuperMenu->SetActive(true);
        }
        hub->LangClick(nullptr);
    }
    // Done outside the hub test, so the logo screen goes away even when there is no hub.
    gameObject().SetActive(false);
}

}  // namespace holdout
