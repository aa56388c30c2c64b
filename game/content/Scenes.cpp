#include "game/content/Scenes.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/BattleScene.h"
#include "game/content/Interface.h"
#include "game/content/Props.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/GameTypes.h"
#include "game/core/hub/KvSystem.h"
#include "game/core/hub/SceneManager.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/progression/cloud/FastLogin.h"
#include "game/progression/cloud/KvClient.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/framework/LocalizedLabel.h"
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

// The language buttons, in Country_Use_Lang order; the first closes the chooser.
const char* const kLanguageNames[] = {"X",        "English",  "Deutsch",     "Français", "Italiano",
                                      "Español",  "Русский",  "한국어",      "日本語",   "ไทย",
                                      "Tiếng Việt", "简体中文", "繁體中文", "Português", "Türkçe"};

engine::UILabel* AddLocalizedLabel(GameObject* parent, const std::string& name, const std::string& english, int size,
                                   const engine::Vector3& position, int depth) {
    engine::UILabel* label = AddLabel(parent, name, english, size, position, depth);
    label->gameObject().AddComponent<LocalizedLabel>(english)->Refresh();
    return label;
}

GameObject* AddLocalizedButton(GameObject* parent, const std::string& name, const std::string& english, int width,
                               int height, const engine::Vector3& position,
                               std::function<void(GameObject*)> onClick, int depth = 1) {
    GameObject* button = AddButton(parent, name, english, width, height, position, std::move(onClick), depth);
    if (engine::Transform* label = button->transform().Find("Label")) {
        label->gameObject().AddComponent<LocalizedLabel>(english)->Refresh();
    }
    return button;
}

void BuildTransition(GameObject* ui) {
    GameObject* object = GameObject::Create("TransitionManager");
    object->AddComponent<GlobalData>();
    auto* transition = object->AddComponent<TransitionManager>();
    transition->SplashScreenFadingTime = 0.5f;
    transition->SplashScreenWaitingTime = 2.0f;
    engine::UISprite* cover = AddPanel(ui, TransitionManager::STR_FadingTexture, "ui_1103_Atlas", "white", 1920, 1080,
                                       {0, 0, 0}, TransitionManager::kCoverDepth);
    MakePanel(&cover->gameObject(), TransitionManager::kCoverDepth);
    cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    cover->gameObject().SetActive(false);
    transition->fadingTexture = cover;
}

// The loading tips by tip id from 1, in the player's language when shown.
const char* const kLoadingTips[] = {
    "Head shots kill faster and pay extra cash.",
    "Shoot a zombie's legs off to slow it down.",
    "Shoot fuel tanks when zombies walk past them.",
    "Nitrogen tanks freeze every zombie nearby.",
    "Take hits to fill the power meter, then unleash power mode.",
    "Knock off hats and shields before you aim for the body.",
    "Keep an aid kit for the boss missions.",
    "Rocky's stones can be shot down before they hit you.",
    "Shoot the Troll's right arm while it charges to break its blow.",
    "Upgraded guns hit harder and hold more rounds.",
    "Boomer and Toad zombies explode: kill them before they get close.",
    "A supply drop pays double: look for it on the map every day.",
};

void BuildLoadingScreen(GameObject* ui) {
    GameObject* object = GameObject::Create("LoadingManager");
    object->AddComponent<GlobalData>();
    auto* manager = object->AddComponent<LoadingManager>();
    manager->loadingCamera = Child(object, "LoadingCamera", false);

    engine::UISprite* backdrop = AddPanel(ui, "LoadingBackdrop", "uiAtlasLoading1", "3_bg", 1920, 1080, {0, 0, 0}, 100);
    MakePanel(&backdrop->gameObject(), 100);
    backdrop->gameObject().SetActive(false);
    manager->goTip = &backdrop->gameObject();
    GameObject* tips = UiObject(&backdrop->gameObject(), "Tips", {0, 60, 0});
    auto* tipController = tips->AddComponent<LoadingTipCotroller>();
    for (size_t i = 0; i < std::size(kLoadingTips); ++i) {
        GameObject* tip = UiObject(tips, "Tip" + std::to_string(i + 1), {0, 0, 0});
        AddLocalizedLabel(tip, "Text", kLoadingTips[i], 28, {0, 0, 0}, 101)->SetLineWidth(900);
        tip->SetActive(false);
        tipController->tip.push_back(tip);
    }

    GameObject* panel = UiObject(ui, "ProgressPanel", {0, -250, 0});
    MakePanel(panel, 101);
    auto* progress = panel->AddComponent<UILoadingController>();
    AddPanel(panel, "BarBack", "uiAtlasLoading1", "loading_back", 640, 26, {0, 0, 0}, 102);
    engine::UISprite* bar = AddPanel(panel, "BarFore", "uiAtlasLoading1", "loading_fore", 636, 22, {0, 0, 0}, 103);
    bar->SetType(engine::UISprite::Type::Filled);
    bar->SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    bar->SetFillAmount(0.0f);
    progress->progressBar = bar;
    progress->captionLabel = AddLabel(panel, "Caption", "", 26, {0, 42, 0}, 104);
    progress->curLoadLabel = AddLabel(panel, "CurLoadText", "", 20, {0, -36, 0}, 104);
    progress->percentLabel = AddLabel(panel, "Percent", "", 20, {300, 42, 0}, 104);
    manager->progressPanel = progress;
    progress->loadingTipController = tipController;

    GameObject* touch = AddLocalizedButton(ui, "TouchToPlay", "Touch to continue", 320, 64, {0, -170, 0}, {}, 105);
    MakePanel(touch, 102);
    touch->AddComponent<TouchToPlayButton>();
    touch->SetActive(false);
    manager->touchToPlay = touch;
}

void BuildMessageBox(GameObject* ui, GameObject* owner) {
    GameObject* object = UiObject(ui, "KvMessageBox", {0, 0, 0}, false);
    MakePanel(object, 110);
    auto* box = object->AddComponent<KvMessageBox>();
    AddPanel(object, "Plate", "ui_1103_Atlas", "panel_dark", 640, 300, {0, 0, 0}, 110);
    box->titleLabel = AddLabel(object, "Title", "", 30, {0, 100, 0}, 112);
    engine::UILabel* caption = AddLabel(object, "Caption", "", 24, {0, 20, 0}, 112);
    caption->SetLineWidth(560);
    box->captionLabel = caption;
    box->yesButton = AddLocalizedButton(object, "BtnYes", "Yes", 180, 56, {-110, -90, 0},
                                        [](GameObject*) { KvMessageBox::instance()->PressYes(); }, 111);
    box->noButton = AddLocalizedButton(object, "BtnNo", "No", 180, 56, {110, -90, 0},
                                       [](GameObject*) { KvMessageBox::instance()->PressNo(); }, 111);
    box->okButton = AddLocalizedButton(object, "BtnOK", "OK", 180, 56, {0, -90, 0},
                                       [](GameObject*) { KvMessageBox::instance()->PressYes(); }, 111);
}

void BuildScreenManager(GameObject* ui) {
    GameObject* object = GameObject::Create("GuiManager");
    object->AddComponent<GlobalData>();
    auto* gui = object->AddComponent<GuiManager>();
    gui->lockAllControl = Child(object, "LockAllControl");
    BuildMessageBox(ui, object);
}

void BuildStartMenu(KvSystem* hub, GameObject* ui) {
    GameObject* menu = UiObject(ui, "SuperMenu", {0, 0, 0});
    MakePanel(menu, 1);
    hub->goSuperMenu = menu;
    AddPanel(menu, "Logo", "uiAtlasLoading1", "logo", 640, 240, {0, 170, 0}, 2);
    AddLocalizedButton(menu, "BtnPlay", "Play", 300, 72, {0, -40, 0},
                       [](GameObject*) { KvSystem::instance()->SuperMenuPlay(); });
    AddLocalizedButton(menu, "BtnLanguage", "Language", 300, 56, {0, -130, 0},
                       [](GameObject*) { KvSystem::instance()->ChooseLangClick(); });
    hub->lbLang = &AddLabel(menu, "LbLang", "English", 22, {0, -180, 0})->gameObject();
    // The cloud copy's buttons wait for the cloud client; the sign-in mark shows when signed out.
    hub->btnLoad = UiObject(menu, "BtnLoad", {0, 0, 0}, false);
    hub->btnSave = UiObject(menu, "BtnSave", {0, 0, 0}, false);
    hub->btnSyned = UiObject(menu, "BtnSyned", {0, 0, 0}, false);
    hub->btnPlus = UiObject(menu, "BtnPlus", {0, 0, 0}, false);
    hub->lbAcceptBtn = UiObject(menu, "LbAccept", {0, 0, 0}, false);

    GameObject* chooser = UiObject(ui, "LangChoose", {0, 0, 0}, false);
    MakePanel(chooser, 5);
    hub->goLangChoose = chooser;
    AddPanel(chooser, "Plate", "ui_1103_Atlas", "panel_dark", 1000, 420, {0, 0, 0}, 10);
    const auto choose = [](GameObject* button) { KvSystem::instance()->LangClick(button); };
    for (int i = 0; i < kLanguageButtons; ++i) {
        const int column = i == 0 ? 4 : (i - 1) % 5;
        const int row = i == 0 ? -1 : (i - 1) / 5;
        const engine::Vector3 position{-360.0f + 180.0f * static_cast<float>(column),
                                       110.0f - 90.0f * static_cast<float>(row), 0.0f};
        GameObject* button = AddButton(chooser, "Lang" + std::to_string(i), kLanguageNames[i], i == 0 ? 64 : 170,
                                       56, i == 0 ? engine::Vector3{460, 175, 0} : position, choose, 12);
        hub->arrLangOB.push_back(button);
    }
    hub->goOver = &AddPanel(chooser, "Over", "ui_1103_Atlas", "button_pressed", 178, 64, {0, 0, 0}, 11)->gameObject();
    hub->lbNotify = &AddLabel(ui, "Notify", "", 24, {0, 300, 0}, 40)->gameObject();
    MakePanel(hub->lbNotify.Get(), 120);
    hub->lbNotify->SetActive(false);
}

// A dark street at night behind the start menu: crates, a barrel fire, figures in the fog.
void BuildSplashBackdrop() {
    SceneCamera({0.0f, 2.2f, -9.0f}, {0.0f, 1.2f, 0.0f}, {0.05f, 0.06f, 0.09f, 1.0f});
    SunAndFog({0.55f, 0.6f, 0.8f, 1.0f}, 0.35f, {0.05f, 0.06f, 0.09f, 1.0f}, 6.0f, 26.0f);
    PointLight("Fire Light", {2.5f, 1.4f, -1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}, 2.0f, 7.0f);
    Prop("Street", engine::PrimitiveType::Plane, {0, 0, 6}, {4, 1, 4}, {0.22f, 0.22f, 0.24f});
    Prop("Crate", engine::PrimitiveType::Box, {-2.8f, 0.6f, 0.5f}, {1.2f, 1.2f, 1.2f}, {0.55f, 0.4f, 0.25f}, 20.0f);
    Prop("Barrel", engine::PrimitiveType::Cylinder, {2.5f, 0.55f, -1.0f}, {0.8f, 0.55f, 0.8f}, {0.45f, 0.18f, 0.15f});
    for (int i = 0; i < 5; ++i) {
        const float x = -3.0f + 1.5f * static_cast<float>(i);
        const float z = 7.0f + static_cast<float>((i * 7) % 4);
        Prop("Figure", engine::PrimitiveType::Capsule, {x, 1.0f, z}, {0.5f, 1.0f, 0.5f}, {0.3f, 0.42f, 0.3f});
    }
    for (int i = 0; i < 6; ++i) {
        Prop("Building", engine::PrimitiveType::Box, {-9.0f + 3.6f * static_cast<float>(i), 3.0f, 16.0f},
             {3.4f, 6.0f + static_cast<float>(i % 3) * 2.0f, 3.0f}, {0.16f, 0.17f, 0.2f});
    }
}

void BuildHub() {
    GameObject* object = GameObject::Create("KvSystem");
    object->AddComponent<GlobalData>();
    Child(object, "ZombiePoolManager")->AddComponent<ZombiePoolManager>();
    auto* tracking = Child(object, "TrackingManager")->AddComponent<TrackingManager>();
    auto* client = Child(object, "KvClient")->AddComponent<KvClient>();
    auto* quests = Child(object, "QuestManager")->AddComponent<QuestManager>();
    auto* hub = object->AddComponent<KvSystem>();
    hub->isLoadData = true;
    hub->trackingManager = tracking;
    hub->questManager = quests;
    hub->client = client;
    GameObject* sceneHelper = GameObject::Create("SceneManager");
    auto* scenes = sceneHelper->AddComponent<SceneManager>();
    scenes->uiLoading = Child(sceneHelper, "UILoading");
    hub->sceneManager = scenes;
    BuildStartMenu(hub, InterfaceRoot());
}

}  // namespace

void BuildSplash() {
    // Creation order is wake order: the hub's creation reaches the others.
    GameObject* ui = InterfaceRoot();
    BuildTransition(ui);
    BuildLoadingScreen(ui);
    BuildScreenManager(ui);
    GameObject::Create("FastLogin")->AddComponent<FastLogin>();
    BuildHub();
    BuildSplashBackdrop();
}

void BuildMap() {
    GameObject* map = GameObject::Create("Map");
    map->AddComponent<ControlMap2D>();
    // The city seen from above: five districts, one for each battle place.
    SceneCamera({0.0f, 26.0f, -14.0f}, {0.0f, 0.0f, 2.0f}, {0.07f, 0.09f, 0.12f, 1.0f});
    SunAndFog({1.0f, 0.95f, 0.85f, 1.0f}, 0.8f, {0.07f, 0.09f, 0.12f, 1.0f}, 30.0f, 70.0f);
    Prop("Ground", engine::PrimitiveType::Plane, {0, 0, 0}, {6, 1, 5}, {0.26f, 0.3f, 0.24f});
    const engine::Color districts[] = {{0.7f, 0.78f, 0.74f}, {0.5f, 0.5f, 0.55f}, {0.45f, 0.32f, 0.28f},
                                       {0.62f, 0.56f, 0.32f}, {0.38f, 0.4f, 0.52f}};
    for (int i = 0; i < 5; ++i) {
        const float x = -16.0f + 8.0f * static_cast<float>(i);
        const float z = (i % 2 == 0) ? 4.0f : -3.0f;
        for (int b = 0; b < 4; ++b) {
            const float bx = x + static_cast<float>(b % 2) * 2.6f - 1.3f;
            const float bz = z + static_cast<float>(b / 2) * 2.6f - 1.3f;
            const float height = 1.0f + static_cast<float>((i + b) % 3);
            Prop("Block", engine::PrimitiveType::Box, {bx, height / 2.0f, bz}, {2.0f, height, 2.0f}, districts[i]);
        }
        Prop("Marker", engine::PrimitiveType::Sphere, {x, 4.5f, z}, {0.9f, 0.9f, 0.9f}, {0.95f, 0.35f, 0.2f});
    }
}

namespace {

struct Place {
    engine::Color floor;
    engine::Color walls;
    engine::Color fog;
    engine::Color lamp;
    engine::Color prop;
};

// The battle place's look, by scene: the player stands at the origin facing -z.
Place PlaceLook(int sceneIndex) {
    switch (static_cast<SceneID>(sceneIndex)) {
        case SceneID::Hospital:
            return {{0.55f, 0.62f, 0.58f}, {0.78f, 0.82f, 0.8f}, {0.2f, 0.26f, 0.25f}, {0.8f, 1.0f, 0.9f}, {0.9f, 0.9f, 0.92f}};
        case SceneID::Bridge:
            return {{0.32f, 0.32f, 0.34f}, {0.45f, 0.46f, 0.5f}, {0.14f, 0.17f, 0.24f}, {0.7f, 0.8f, 1.0f}, {0.6f, 0.2f, 0.18f}};
        case SceneID::Prison:
            return {{0.3f, 0.28f, 0.26f}, {0.42f, 0.3f, 0.26f}, {0.12f, 0.1f, 0.09f}, {1.0f, 0.75f, 0.45f}, {0.35f, 0.35f, 0.38f}};
        case SceneID::Subway_Station:
            return {{0.45f, 0.44f, 0.4f}, {0.7f, 0.66f, 0.5f}, {0.1f, 0.1f, 0.08f}, {1.0f, 0.9f, 0.6f}, {0.25f, 0.45f, 0.6f}};
        default:
            return {{0.28f, 0.28f, 0.3f}, {0.4f, 0.36f, 0.34f}, {0.16f, 0.12f, 0.16f}, {1.0f, 0.6f, 0.35f}, {0.5f, 0.5f, 0.2f}};
    }
}

}  // namespace

void BuildBattlePlace(int sceneIndex) {
    GameObject::Create(SceneIDName(static_cast<SceneID>(sceneIndex)));
    const Place look = PlaceLook(sceneIndex);
    SceneCamera({0.0f, 1.7f, 0.0f}, {0.0f, 1.3f, -10.0f}, look.fog);
    SunAndFog(look.lamp, 0.45f, look.fog, 8.0f, 34.0f);
    Prop("Floor", engine::PrimitiveType::Plane, {0, 0, -12}, {2.4f, 1, 3.0f}, look.floor);
    Prop("WallLeft", engine::PrimitiveType::Box, {-11, 2.5f, -12}, {0.6f, 5, 30}, look.walls);
    Prop("WallRight", engine::PrimitiveType::Box, {11, 2.5f, -12}, {0.6f, 5, 30}, look.walls);
    Prop("WallBack", engine::PrimitiveType::Box, {0, 2.5f, -26}, {22, 5, 0.6f}, look.walls);
    for (int i = 0; i < 4; ++i) {
        const float z = -6.0f - 5.0f * static_cast<float>(i);
        PointLight("Lamp", {(i % 2 == 0) ? -6.0f : 6.0f, 4.0f, z}, look.lamp, 1.2f, 10.0f);
        Prop("Cover", engine::PrimitiveType::Box, {(i % 2 == 0) ? 4.5f : -4.0f, 0.6f, z},
             {2.2f, 1.2f, 1.0f}, look.prop, 10.0f * static_cast<float>(i));
        Prop("Pillar", engine::PrimitiveType::Cylinder, {(i % 2 == 0) ? -7.5f : 7.5f, 2.5f, z - 2.0f},
             {0.8f, 2.5f, 0.8f}, look.walls);
    }
    BuildBattleGameplay(sceneIndex);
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
