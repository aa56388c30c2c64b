/*
 * Builds two arrangements of interface objects around an OverHeatUIControl and hands back the
 * control with its fields pointing at the parts. The list look gives it plain bars, a picture and
 * a cool-down button, while the battle look gives it a slider in myProgress and the damage label.
 * Each look leaves the other's own fields unset, so code that drives a control must allow for
 * both. The texts for name, time, price and damage start empty and have to be filled in
 * afterwards.
 */
#include "game/content/ui/framework/OverHeatView.h"

#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/player/weapons/OverHeatUIControl.h"

namespace holdout::content {

using engine::GameObject;

namespace {
constexpr int kBarWidth = 240;
constexpr int kBarHeight = 14;
// With its left end at -80 and a width of 240, the bar runs to 160. That keeps it inside the
// 480-wide plate, which ends at 240, and clear of the picture, whose right edge is at -160 + 48 =
// -112.
constexpr float kBarLeft = -80.0f;

// A bar that grows from its left end, whether scaled or sized.
engine::UISprite* AddBar(GameObject* parent, const std::string& name, const std::string& sprite, int height,
                         float y, int depth) {
    engine::UISprite* bar =
        AddPanel(parent, name, "ui_1103_Atlas", sprite, kBarWidth, height, {kBarLeft, y, 0}, depth);
    bar->SetPivot(engine::UIPivot::Left);
    // Placed again after the pivot change, so that x is the bar's left end even if changing the
    // pivot moved the transform.
    bar->transform().SetLocalPosition({kBarLeft, y, 0});
    return bar;
}
}  // namespace

OverHeatUIControl* BuildOverHeatListView(GameObject* parent, const std::string& name,
                                         const engine::Vector3& position, int depth) {
    GameObject* root = UiObject(parent, name, position);
    auto* control = root->AddComponent<OverHeatUIControl>();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 480, 130, {0, 0, 0}, depth);
    engine::UISprite* picture = AddPanel(root, "Picture", "uiAtlasGun1", "Empty", 96, 48, {-160, 10, 0}, depth + 1);
    control->picSprite = picture;
    control->nameItem = AddLabel(root, "NameItem", "", 20, {-160, -40, 0}, depth + 2);
    control->lbPercentDecr = AddLabel(root, "PercentDecr", "", 22, {40, 34, 0}, depth + 2);
    AddBar(root, "HeatBack", "progress_back", kBarHeight, 8, depth + 1);
    // The glow is 20 high against the bar's 14, so it shows as a rim of 3 units above and below.
    // Its depth lies between the back and the heat bar, which covers its middle.
    engine::UISprite* glow = AddBar(root, "HeatGlow", "white", kBarHeight + 6, 8, depth + 2);
    glow->SetColor({1.0f, 1.0f, 1.0f, 0.25f});
    control->progressOHEff = glow;
    control->progressOH = AddBar(root, "Heat", "white", kBarHeight, 8, depth + 3);
    control->timeLB = AddLabel(root, "Time", "", 20, {-10, -22, 0}, depth + 2);

    GameObject* coolNow = UiObject(root, "GroupCoolDown", {150, -34, 0});
    control->goCD = coolNow;
    // The click handler tests this reference before using it, so a click does nothing once it no
    // longer points to a control.
    const engine::Ref<OverHeatUIControl> owner(control);
    GameObject* button = AddLocalizedButton(coolNow, "BtnCoolDown", "Cool down", 170, 56, {0, 0, 0},
                                            [owner](GameObject*) {
                                                if (owner) {
                                                    owner->OnCoolDownGunClick();
                                                }
                                            },
                                            depth + 2);
    control->backBtnCoolDown = button->GetComponent<engine::UISprite>();
    // Moves the caption up to leave the lower part of the button for the price line at -15.
    if (engine::Transform* label = button->transform().Find("Label")) {
        label->SetLocalPosition({0, 10, 0});
    }
    AddPanel(coolNow, "IconMoney", "ui_1103_Atlas", "Icon_Money0", 20, 20, {-30, -15, 0}, depth + 4);
    control->priceCD = AddLabel(coolNow, "Price", "", 18, {10, -15, 0}, depth + 4);
    return control;
}

OverHeatUIControl* BuildOverHeatBattleBar(GameObject* parent, const std::string& name,
                                          const engine::Vector3& position, int width, int depth) {
    constexpr int kBattleBarHeight = 12;
    constexpr float kTextLineY = -19.0f;
    GameObject* root = UiObject(parent, name, position);
    auto* control = root->AddComponent<OverHeatUIControl>();
    engine::UISprite* track =
        AddPanel(root, "HeatBack", "ui_1103_Atlas", "progress_back", width, kBattleBarHeight, {0, 0, 0}, depth);
    engine::UISprite* fill =
        AddPanel(&track->gameObject(), "Heat", "ui_1103_Atlas", "white", width, kBattleBarHeight, {0, 0, 0}, depth + 1);
    fill->SetPivot(engine::UIPivot::Left);
    // With a left pivot the fill must start at the track's left edge: for a width of 200 that is
    // -100, and a full bar ends at 100.
    fill->transform().SetLocalPosition({-static_cast<float>(width) / 2.0f, 0, 0});
    auto* slider = track->gameObject().AddComponent<engine::UISlider>();
    slider->SetForeground(fill);
    slider->SetValue(0.0f);
    control->myProgress = slider;
    // Under the bar: what it is at the left, the damage lost at the right.
    const float quarter = static_cast<float>(width) / 4.0f;
    // The two texts are centred on the halves of the bar: at -50 and 50 for a width of 200.
    AddLocalizedLabel(root, "Caption", "Heat", 16, {-quarter, kTextLineY, 0}, depth + 2);
    control->lbPercentDecr = AddLabel(root, "PercentDecr", "", 18, {quarter, kTextLineY, 0}, depth + 2);
    return control;
}

}  // namespace holdout::content
