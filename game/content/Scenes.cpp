#include "game/content/Scenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/GameTypes.h"
#include "game/core/hub/KvSystem.h"
#include "game/core/hub/SceneManager.h"
#include "game/progression/cloud/FastLogin.h"
#include "game/progression/cloud/KvClient.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/transition/TransitionManager.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// The languages of the start menu's chooser, button 0 closing it.
constexpr int kLanguageButtons = 15;

GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* child = GameObject::Create(name, active);
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

// The touch-to-play button tells the loading screen the player is ready.
class TouchToPlayButton : public engine::Behaviour {
public:
    TouchToPlayButton() { OnMessage("OnClick", &TouchToPlayButton::OnClick); }
    void OnClick() { LoadingManager::instance()->OnTouchToPlay(); }
};

void BuildTransition() {
    GameObject* object = GameObject::Create("TransitionManager");
    object->AddComponent<GlobalData>();
    auto* transition = object->AddComponent<TransitionManager>();
    transition->SplashScreenFadingTime = 0.5f;
    transition->SplashScreenWaitingTime = 2.0f;
    Child(object, TransitionManager::STR_FadingTexture);
}

void BuildLoadingScreen() {
    GameObject* object = GameObject::Create("LoadingManager");
    object->AddComponent<GlobalData>();
    auto* manager = object->AddComponent<LoadingManager>();
    manager->loadingCamera = Child(object, "LoadingCamera", false);
    GameObject* backdrop = Child(object, "LoadingBackdrop", false);
    manager->goTip = backdrop;
    GameObject* panel = Child(object, "ProgressPanel");
    auto* progress = panel->AddComponent<UILoadingController>();
    manager->progressPanel = progress;
    GameObject* tips = Child(backdrop, "Tips");
    auto* tipController = tips->AddComponent<LoadingTipCotroller>();
    for (int i = 1; i <= 8; ++i) {
        tipController->tip.push_back(Child(tips, "Tip" + std::to_string(i), false));
    }
    progress->loadingTipController = tipController;
    GameObject* touch = Child(object, "TouchToPlay", false);
    touch->AddComponent<TouchToPlayButton>();
    manager->touchToPlay = touch;
}

void BuildScreenManager() {
    GameObject* object = GameObject::Create("GuiManager");
    object->AddComponent<GlobalData>();
    auto* gui = object->AddComponent<GuiManager>();
    gui->lockAllControl = Child(object, "LockAllControl");
    Child(object, "KvMessageBox", false)->AddComponent<KvMessageBox>();
}

void BuildStartMenu(KvSystem* hub) {
    GameObject* menu = GameObject::Create("SuperMenu");
    hub->goSuperMenu = menu;
    Child(menu, "BtnPlay");
    hub->btnLoad = Child(menu, "BtnLoad");
    hub->btnSave = Child(menu, "BtnSave");
    hub->btnSyned = Child(menu, "BtnSyned");
    hub->btnPlus = Child(menu, "BtnPlus");
    hub->lbLang = Child(menu, "LbLang");
    hub->lbAcceptBtn = Child(menu, "LbAccept");
    GameObject* chooser = Child(menu, "LangChoose", false);
    hub->goLangChoose = chooser;
    for (int i = 0; i < kLanguageButtons; ++i) {
        GameObject* button = Child(chooser, "Lang" + std::to_string(i));
        button->transform().SetLocalPosition({-420.0f + 60.0f * static_cast<float>(i), 0.0f, 0.0f});
        hub->arrLangOB.push_back(button);
    }
    hub->goOver = Child(chooser, "Over");
    GameObject* notify = Child(menu, "Notify", false);
    hub->lbNotify = notify;
}

void BuildHub() {
    GameObject* object = GameObject::Create("KvSystem");
    object->AddComponent<GlobalData>();
    Child(object, "ZombiePoolManager");
    auto* tracking = Child(object, "TrackingManager")->AddComponent<TrackingManager>();
    auto* client = Child(object, "KvClient")->AddComponent<KvClient>();
    auto* quests = Child(object, "QuestManager")->AddComponent<QuestManager>();
    auto* hub = object->AddComponent<KvSystem>();
    hub->trackingManager = tracking;
    hub->questManager = quests;
    hub->client = client;
    GameObject* sceneHelper = GameObject::Create("SceneManager");
    auto* scenes = sceneHelper->AddComponent<SceneManager>();
    scenes->uiLoading = Child(sceneHelper, "UILoading");
    hub->sceneManager = scenes;
    BuildStartMenu(hub);
}

}  // namespace

void BuildSplash() {
    // Creation order is wake order: the hub's creation reaches the others.
    BuildTransition();
    BuildLoadingScreen();
    BuildScreenManager();
    GameObject::Create("FastLogin")->AddComponent<FastLogin>();
    BuildHub();
}

void BuildMap() {
    GameObject* map = GameObject::Create("Map");
    map->AddComponent<ControlMap2D>();
}

void BuildBattlePlace(int sceneIndex) {
    GameObject::Create(SceneIDName(static_cast<SceneID>(sceneIndex)));
}

void RegisterScenes() {
    KvUtil::NameLayers();
    engine::SceneManager::Register(static_cast<int>(SceneID::Splash), "Splash", BuildSplash);
    engine::SceneManager::Register(static_cast<int>(SceneID::Map), "Map", BuildMap);
    for (int index = static_cast<int>(SceneID::Hospital); index <= static_cast<int>(SceneID::City_Corner); ++index) {
        engine::SceneManager::Register(index, SceneIDName(static_cast<SceneID>(index)),
                                       [index] { BuildBattlePlace(index); });
    }
}

}  // namespace holdout::content
