// The result screen: the win and loss banners, and the main panel with the mission, the counted
// kills and head shots, the item drops and the total reward in slots, and the touch to continue.

#include "game/ui/map/ControlResult.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// One slot per reward kind that can occur: cash, gold, grenades, aid kits, event.
constexpr int kSlots = 5;
// The distance between slot centres. It is multiplied by a float below, so half steps are not
// lost.
constexpr int kSlotSpacing = 150;

// Returns the banner switched off. Its layers are 0 and 1, below the main panel's, which start at
// 2, so the panel covers a banner that is still on.
GameObject* Banner(GameObject* root, const std::string& name, const std::string& text, const engine::Color& colour) {
    GameObject* banner = UiObject(root, name, {0, 0, 0});
    engine::UISprite* band = AddPanel(banner, "Back", "ui_1103_Atlas", "white", 1400, 170, {0, 0, 0}, 0);
    band->SetColor({0.0f, 0.0f, 0.0f, 0.65f});
    engine::UILabel* label = AddLocalizedLabel(banner, "Text", text, 96, {0, 0, 0}, 1);
    label->SetColor(colour);
    banner->SetActive(false);
    return banner;
}

// Builds one centred row and appends its slots to the list from left to right. Five slots give the
// centres -300, -150, 0, 150 and 300. They all start hidden, so an unused slot leaves nothing on
// the screen.
void Slots(GameObject* parent, const std::string& prefix, float y, std::vector<engine::Ref<GameObject>>& list) {
    for (int i = 0; i < kSlots; ++i) {
        const float x = (i - (kSlots - 1) / 2.0f) * kSlotSpacing;
        GameObject* slot = UiObject(parent, prefix + std::to_string(i), {x, y, 0});
        AddPanel(slot, "icon", "ui_1103_Atlas", "Icon_Money0", 56, 56, {-30, 0, 0}, 6);
        engine::UILabel* value = AddLabel(slot, "value", "0", 30, {30, 0, 0}, 6);
        value->SetPivot(engine::UIPivot::Left);
        // With the left pivot the position marks where the text starts. The icon ends at -2, so
        // starting at 2 leaves a gap of 4 and long numbers grow to the right, away from the icon.
        value->transform().SetLocalPosition({2, 0, 0});
        slot->SetActive(false);
        list.emplace_back(slot);
    }
}

}  // namespace

// The banners stand beside Main under the root, so each can be shown without the panel.
GameObject* BuildControlResult() {
    GameObject* root = ScreenRoot("ControlResult", 60);
    auto* result = root->AddComponent<ControlResult>();
    // In the order of the first four reward kinds named at kSlots.
    result->sprites = {"Icon_Money0", "Icon_Gold0", "ItemGra", "ItemAID"};
    result->goWin = Banner(root, "Win", "VICTORY", {1.0f, 0.82f, 0.25f, 1.0f});
    result->goLos = Banner(root, "Lose", "DEFEAT", {0.9f, 0.2f, 0.2f, 1.0f});

    GameObject* main = UiObject(root, "Main", {0, 0, 0});
    result->goMain = main;
    engine::UISprite* dim = AddPanel(main, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, 2);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.75f});
    // Two layers of the see-through plate, so the banner left under the panel does not show.
    AddPanel(main, "PlateBack", "ui_1103_Atlas", "panel_dark", 900, 600, {0, 0, 0}, 3);
    AddPanel(main, "Plate", "ui_1103_Atlas", "panel_dark", 900, 600, {0, 0, 0}, 3);
    result->lbtitle = AddLabel(main, "Title", "Mission Failed", 48, {0, 250, 0}, 5);
    AddLocalizedLabel(main, "MissionText", "Mission", 28, {-50, 195, 0}, 5);
    result->lbLevel = AddLabel(main, "Level", "0", 28, {60, 195, 0}, 5);
    result->lbXp = AddLabel(main, "Xp", "", 24, {0, 160, 0}, 5);
    AddLocalizedLabel(main, "KillsText", "KILLS", 30, {-200, 130, 0}, 5);
    result->lbZBKill = AddLabel(main, "ZBKill", "0", 40, {-200, 85, 0}, 5);
    AddLocalizedLabel(main, "HeadShotsText", "HEAD SHOTS", 30, {200, 130, 0}, 5);
    result->lbHS = AddLabel(main, "HS", "0", 40, {200, 85, 0}, 5);

    // Both rows of slots and their captions share this parent, so luckyGO switches them together.
    GameObject* lucky = UiObject(main, "Lucky", {0, 0, 0});
    result->luckyGO = lucky;
    AddLocalizedLabel(lucky, "ItemsText", "ITEMS", 26, {0, 30, 0}, 5);
    Slots(lucky, "Bonus", -15, result->listBonusItem);
    AddLocalizedLabel(lucky, "RewardText", "REWARD", 26, {0, -75, 0}, 5);
    Slots(lucky, "Lucky", -120, result->listLuckyItem);

    // The handler captures nothing and finds the component through the button's parents at the
    // click, so the button has to stay below the screen's root.
    GameObject* quit = AddButton(main, "BtnQuit", "Touch to continue", 420, 64, {0, -240, 0}, [](GameObject* button) {
        if (ControlResult* shown = button->GetComponentInParent<ControlResult>()) {
            shown->OnCloseClick();
        }
    }, 5);
    result->goBtnQuit = quit;
    if (engine::Transform* text = quit->transform().Find("Label")) {
        result->lbBtnQuit = text->gameObject().GetComponent<engine::UILabel>();
    }
    // Off separately from the panel: turning Main on does not bring up the button, which needs its
    // own call before the player can continue.
    quit->SetActive(false);
    main->SetActive(false);
    return root;
}

}  // namespace holdout::content
