// The scene transition: its manager, kept through scene loads, and the full-screen cover it fades.

#include "game/ui/transition/TransitionManager.h"

#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"

namespace holdout::content {

using engine::GameObject;

// Creates the object that carries GlobalData and the TransitionManager, and gives the manager its
// fade times and its cover, which hangs from the interface root and not from the manager's own
// object.
GameObject* BuildTransitionManager() {
    GameObject* object = GameObject::Create("TransitionManager");
    object->AddComponent<GlobalData>();
    auto* transition = object->AddComponent<TransitionManager>();
    transition->SplashScreenFadingTime = 0.5f;
    transition->SplashScreenWaitingTime = 2.0f;
    engine::UISprite* cover = AddPanel(InterfaceRoot(), TransitionManager::STR_FadingTexture, "ui_1103_Atlas", "white",
                                       1920, 1080, {0, 0, 0}, TransitionManager::kCoverDepth);
    MakePanel(&cover->gameObject(), TransitionManager::kCoverDepth);
    // Black at zero alpha and switched off, so the cover draws nothing until a transition uses it.
    cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    cover->gameObject().SetActive(false);
    transition->fadingTexture = cover;
    return object;
}

}  // namespace holdout::content
