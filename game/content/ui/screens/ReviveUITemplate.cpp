// The revive offer: a plate with its price in gold, the countdown bar and the two buttons.

#include "game/ui/screens/ReviveUI.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

template <class Step>
std::function<void(GameObject*)> OnRevive(Step step) {
    return [step](GameObject* button) {
        if (ReviveUI* revive = button->GetComponentInParent<ReviveUI>()) {
            step(*revive);
        }
    };
}

}  // namespace

GameObject* BuildReviveUI() {
    GameObject* root = ScreenRoot("ReviveUI", 70);
    auto* revive = root->AddComponent<ReviveUI>();
    engine::UISprite* dim = AddPanel(root, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, -2);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 760, 340, {0, 0, 0}, 0);
    AddLocalizedLabel(root, "Title", "Revive", 44, {0, 120, 0}, 2);
    AddPanel(root, "PriceIcon", "ui_1103_Atlas", "Icon_Gold0", 48, 48, {-40, 50, 0}, 2);
    revive->priceSP = AddLabel(root, "Price", std::to_string(revive->price), 36, {30, 50, 0}, 2);
    const int barWidth = static_cast<int>(revive->maxWid);
    AddPanel(root, "BarBack", "ui_1103_Atlas", "progress_back", barWidth, 26, {0, -15, 0}, 1);
    // Laid over the track, then pinned at its left end (the pivot keeps the drawn place), so
    // that the countdown shortens toward the left inside the track.
    engine::UISprite* bar = AddPanel(root, "Bar", "ui_1103_Atlas", "progress_fore", barWidth, 26, {0, -15, 0}, 2);
    bar->SetPivot(engine::UIPivot::Left);
    revive->timeBack = bar;
    AddLocalizedButton(root, "BtnRevive", "Revive", 240, 64, {-140, -100, 0}, OnRevive([](ReviveUI& r) { r.OkClick(); }), 2);
    AddLocalizedButton(root, "BtnCancel", "Cancel", 240, 64, {140, -100, 0}, OnRevive([](ReviveUI& r) { r.CancleClick(); }), 2);
    root->SetActive(false);
    return root;
}

}  // namespace holdout::content
