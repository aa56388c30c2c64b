// The start menu and its language chooser. The hub drives both, so the builder hands the hub
// its widgets; the hub's notice, its remote popup and the social reward dialog come with them,
// kept over the interface root for the whole run.

#include <iterator>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/screens/GuiFreeGoldFB.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// The language buttons, in Country_Use_Lang order; the first closes the chooser.
const char* const kLanguageNames[] = {"Accept",   "English",  "Deutsch",     "Français", "Italiano",
                                      "Español",  "Русский",  "한국어",      "日本語",   "ไทย",
                                      "Tiếng Việt", "简体中文", "繁體中文", "Português", "Türkçe"};
constexpr int kLanguageButtons = static_cast<int>(std::size(kLanguageNames));

void AddMenu(KvSystem* hub, GameObject* menu) {
    AddPanel(menu, "Logo", "uiAtlasLoading1", "logo", 640, 240, {0, 170, 0}, 2);
    AddLocalizedButton(menu, "BtnPlay", "Play", 420, 72, {0, -40, 0},
                       [](GameObject*) { KvSystem::instance()->SuperMenuPlay(); });
    AddLocalizedButton(menu, "BtnLanguage", "Language", 420, 56, {0, -130, 0},
                       [](GameObject*) { KvSystem::instance()->ChooseLangClick(); });
    hub->lbLang = &AddLabel(menu, "LbLang", "English", 22, {0, -180, 0})->gameObject();
    // The cloud copy: one of load, save or the synchronised mark shows once the menu is entered
    // (the buttons only once the sync screen is built).
    hub->btnLoad = AddLocalizedButton(menu, "BtnLoad", "Load from cloud", 420, 56, {0, -240, 0},
                                      [](GameObject*) { KvSystem::instance()->LoadFromCloud(); });
    hub->btnSave = AddLocalizedButton(menu, "BtnSave", "Save to cloud", 420, 56, {0, -240, 0},
                                      [](GameObject*) { KvSystem::instance()->SaveToCloud(); });
    hub->btnSyned = &AddLocalizedLabel(menu, "BtnSyned", "Synchronised with the cloud", 22, {0, -240, 0})->gameObject();
    for (GameObject* cloud : {hub->btnLoad.Get(), hub->btnSave.Get(), hub->btnSyned.Get()}) {
        cloud->SetActive(false);
    }
    // Shown on entering the menu while the player is not signed in, once signing in serves a purpose.
    hub->btnPlus = AddLocalizedButton(menu, "BtnPlus", "Sign in with Google", 420, 56, {0, -310, 0},
                                      [](GameObject*) { KvSystem::instance()->GPlusClick(); });
    hub->btnPlus->SetActive(false);
}

// Dims the menu behind a panel and keeps its buttons from the touches; two translucent
// plates make one the menu does not show through.
void AddBackdrop(GameObject* panel, int width, int height, int depth) {
    engine::UISprite* dim = AddPanel(panel, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, depth - 3);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    dim->AddHitBox();
    AddPanel(panel, "PlateBack", "ui_1103_Atlas", "panel_dark", width, height, {0, 0, 0}, depth - 1);
    AddPanel(panel, "Plate", "ui_1103_Atlas", "panel_dark", width, height, {0, 0, 0}, depth);
}

void AddLanguageChooser(KvSystem* hub, GameObject* ui) {
    GameObject* chooser = UiObject(ui, "LangChoose", {0, 0, 0}, false);
    MakePanel(chooser, 5);
    hub->goLangChoose = chooser;
    AddBackdrop(chooser, 1000, 420, 10);
    const auto choose = [](GameObject* button) { KvSystem::instance()->LangClick(button); };
    // The first button accepts the choice and shuts the chooser; the others, in rows of five
    // above it, each choose their language.
    hub->arrLangOB.push_back(AddLocalizedButton(chooser, "Lang0", kLanguageNames[0], 240, 56, {0, -150, 0}, choose, 12));
    hub->lbAcceptBtn = &hub->arrLangOB[0]->transform().Find("Label")->gameObject();
    for (int i = 1; i < kLanguageButtons; ++i) {
        const int column = (i - 1) % 5;
        const int row = (i - 1) / 5;
        const engine::Vector3 position{-360.0f + 180.0f * static_cast<float>(column),
                                       130.0f - 84.0f * static_cast<float>(row), 0.0f};
        hub->arrLangOB.push_back(AddButton(chooser, "Lang" + std::to_string(i), kLanguageNames[i], 170, 56, position,
                                           choose, 12));
    }
    engine::UISprite* marker = AddPanel(chooser, "Over", "ui_1103_Atlas", "button_pressed", 180, 66, {0, 0, 0}, 11);
    marker->SetColor({1.0f, 0.75f, 0.3f, 1.0f});
    hub->goOver = &marker->gameObject();
}

// The one-line notice: it shows for two seconds, then fades out over one.
void AddNotice(KvSystem* hub, GameObject* ui) {
    engine::UILabel* label = AddLabel(ui, "Notify", "", 26, {0, 300, 0}, 40);
    GameObject* notice = &label->gameObject();
    MakePanel(notice, 120);
    // A plate under the text keeps it readable over a bright scene; it fades with the text.
    AddPanel(notice, "Plate", "ui_1103_Atlas", "panel_dark", 900, 56, {0, 0, 0}, 39);
    hub->lbNotify = notice;
    auto* fade = notice->AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->SetDelay(2.0f);
    fade->SetDuration(1.0f);
    fade->SetEnabled(false);
    fade->onFinished().Add(hub, &KvSystem::NotifyEnd);
    hub->tweenAlpha = fade;
    notice->SetActive(false);
}

// The remote popup: its picture, a button that follows its link and one that closes it.
void AddPopup(KvSystem* hub, GameObject* ui) {
    GameObject* popup = UiObject(ui, "Popup", {0, 0, 0}, false);
    MakePanel(popup, 60);
    hub->goPopup = popup;
    AddBackdrop(popup, 720, 520, 3);
    auto* picture = UiObject(popup, "PopupTex", {0, 40, 0})->AddComponent<engine::UITexture>();
    picture->SetDimensions(640, 360);
    picture->SetDepth(4);
    hub->popupTex = picture;
    AddLocalizedButton(popup, "BtnGoPopup", "Open", 220, 56, {-130, -200, 0},
                       [](GameObject*) { KvSystem::instance()->GoToPopup(); }, 5);
    AddLocalizedButton(popup, "BtnClosePopup", "Close", 220, 56, {130, -200, 0},
                       [](GameObject*) { KvSystem::instance()->ClosePopupClick(); }, 5);
}

}  // namespace

GameObject* BuildSuperMenu() {
    GameObject* ui = InterfaceRoot();
    GameObject* menu = UiObject(ui, "SuperMenu", {0, 0, 0});
    MakePanel(menu, 1);
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return menu;
    }
    hub->goSuperMenu = menu;
    AddMenu(hub, menu);
    AddLanguageChooser(hub, ui);
    AddNotice(hub, ui);
    AddPopup(hub, ui);
    GameObject* reward = UiObject(ui, "GuiFreeGoldFB", {0, 0, 0}, false);
    hub->sr_GuiFreeGoldFB = reward->AddComponent<GuiFreeGoldFB>();
    return menu;
}

}  // namespace holdout::content
