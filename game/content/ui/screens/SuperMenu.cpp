// The start menu and its language chooser. The hub drives both, so the builder hands the hub
// its widgets; the notice label of the hub comes with them.

#include <iterator>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/hub/KvSystem.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// The language buttons, in Country_Use_Lang order; the first closes the chooser.
const char* const kLanguageNames[] = {"X",        "English",  "Deutsch",     "Français", "Italiano",
                                      "Español",  "Русский",  "한국어",      "日本語",   "ไทย",
                                      "Tiếng Việt", "简体中文", "繁體中文", "Português", "Türkçe"};
constexpr int kLanguageButtons = static_cast<int>(std::size(kLanguageNames));

void AddMenu(KvSystem* hub, GameObject* menu) {
    AddPanel(menu, "Logo", "uiAtlasLoading1", "logo", 640, 240, {0, 170, 0}, 2);
    AddLocalizedButton(menu, "BtnPlay", "Play", 300, 72, {0, -40, 0},
                       [](GameObject*) { KvSystem::instance()->SuperMenuPlay(); });
    AddLocalizedButton(menu, "BtnLanguage", "Language", 300, 56, {0, -130, 0},
                       [](GameObject*) { KvSystem::instance()->ChooseLangClick(); });
    hub->lbLang = &AddLabel(menu, "LbLang", "English", 22, {0, -180, 0})->gameObject();
    // The cloud copy: one of load, save or the synchronised mark shows once the menu is entered.
    hub->btnLoad = AddLocalizedButton(menu, "BtnLoad", "Load from cloud", 300, 56, {0, -240, 0},
                                      [](GameObject*) { KvSystem::instance()->LoadFromCloud(); });
    hub->btnSave = AddLocalizedButton(menu, "BtnSave", "Save to cloud", 300, 56, {0, -240, 0},
                                      [](GameObject*) { KvSystem::instance()->SaveToCloud(); });
    hub->btnSyned = &AddLocalizedLabel(menu, "BtnSyned", "Synchronised with the cloud", 22, {0, -240, 0})->gameObject();
    for (GameObject* cloud : {hub->btnLoad.Get(), hub->btnSave.Get(), hub->btnSyned.Get()}) {
        cloud->SetActive(false);
    }
    hub->btnPlus = UiObject(menu, "BtnPlus", {0, 0, 0}, false);
    hub->lbAcceptBtn = UiObject(menu, "LbAccept", {0, 0, 0}, false);
}

void AddLanguageChooser(KvSystem* hub, GameObject* ui) {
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
    hub->lbNotify = &AddLabel(ui, "Notify", "", 24, {0, 300, 0}, 40)->gameObject();
    MakePanel(hub->lbNotify.Get(), 120);
    hub->lbNotify->SetActive(false);
    return menu;
}

}  // namespace holdout::content
