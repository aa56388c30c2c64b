// The loading screen: its manager with the loading camera, the backdrop with the tips, the
// progress panel and the touch-to-continue button.

#include "game/ui/loading/LoadingManager.h"

#include <iterator>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"
#include "game/ui/loading/TouchToPlayButton.h"

namespace holdout::content {

using engine::GameObject;

namespace {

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

// Builds the backdrop with the tips under it and returns their controller, which AddProgressPanel
// then links to the progress display. The backdrop starts hidden, and so does each tip, so a tip
// is seen only when both it and the backdrop have been switched on.
LoadingTipCotroller* AddTips(LoadingManager* manager, GameObject* ui) {
    engine::UISprite* backdrop = AddPanel(ui, "LoadingBackdrop", "uiAtlasLoading1", "3_bg", 1920, 1080, {0, 0, 0}, 100);
    MakePanel(&backdrop->gameObject(), 100);
    backdrop->gameObject().SetActive(false);
    manager->goTip = &backdrop->gameObject();
    GameObject* tips = UiObject(&backdrop->gameObject(), "Tips", {0, 60, 0});
    auto* tipController = tips->AddComponent<LoadingTipCotroller>();
    // The order of the texts sets the ids: "Tip1" goes to index 0 of the controller's list and
    // "Tip12" to index 11. Inserting a text in the middle shifts the id of each one after it.
    for (size_t i = 0; i < std::size(kLoadingTips); ++i) {
        GameObject* tip = UiObject(tips, "Tip" + std::to_string(i + 1), {0, 0, 0});
        AddLocalizedLabel(tip, "Text", kLoadingTips[i], 28, {0, 0, 0}, 101)->SetLineWidth(900);
        tip->SetActive(false);
        tipController->tip.push_back(tip);
    }
    return tipController;
}

// Needs the controller from AddTips, so it must run second. Its panel at 101 is drawn over the
// backdrop's at 100.
void AddProgressPanel(LoadingManager* manager, GameObject* ui, LoadingTipCotroller* tipController) {
    GameObject* panel = UiObject(ui, "ProgressPanel", {0, -250, 0});
    MakePanel(panel, 101);
    auto* progress = panel->AddComponent<UILoadingController>();
    AddPanel(panel, "BarBack", "uiAtlasLoading1", "loading_back", 640, 26, {0, 0, 0}, 102);
    engine::UISprite* bar = AddPanel(panel, "BarFore", "uiAtlasLoading1", "loading_fore", 636, 22, {0, 0, 0}, 103);
    bar->SetType(engine::UISprite::Type::Filled);
    bar->SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    // Progress is shown by the fill amount and not by resizing: at 0.5 the bar shows 318 of its
    // 636 units. It starts empty, 2 units inside the back on each side.
    bar->SetFillAmount(0.0f);
    progress->progressBar = bar;
    progress->captionLabel = AddLabel(panel, "Caption", "", 26, {0, 42, 0}, 104);
    progress->curLoadLabel = AddLabel(panel, "CurLoadText", "", 20, {0, -36, 0}, 104);
    progress->percentLabel = AddLabel(panel, "Percent", "", 20, {300, 42, 0}, 104);
    manager->progressPanel = progress;
    progress->loadingTipController = tipController;
}

}  // namespace

GameObject* BuildLoadingManager() {
    GameObject* ui = InterfaceRoot();
    GameObject* object = GameObject::Create("LoadingManager");
    object->AddComponent<GlobalData>();
    auto* manager = object->AddComponent<LoadingManager>();
    manager->loadingCamera = Child(object, "LoadingCamera", false);
    LoadingTipCotroller* tipController = AddTips(manager, ui);
    AddProgressPanel(manager, ui, tipController);

    // Clear above the progress panel's caption, so that "loading . . . 100%" stays readable.
    GameObject* touch = AddLocalizedButton(ui, "TouchToPlay", "Touch to continue", 320, 64, {0, -110, 0}, {}, 105);
    // A panel at 102 puts the button above the progress panel and also above the input lock at 99,
    // which would otherwise take its tap.
    MakePanel(touch, 102);
    // The button was created with an empty click handler, so this component has to stay on the
    // same object for a tap to have its effect.
    touch->AddComponent<TouchToPlayButton>();
    // Hidden from the start; the manager reaches it through touchToPlay when it is time to show
    // it.
    touch->SetActive(false);
    manager->touchToPlay = touch;
    return object;
}

}  // namespace holdout::content
