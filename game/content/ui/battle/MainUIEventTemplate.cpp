// The battle screen for a 1280x720 view: health and armour at the top left, the mission or
// boss bars at the top, the aiming cross in the middle, the direction buttons under the left
// thumb, and the fire button under the right thumb with the reload, ammunition and weapon
// buttons around it, the weapon's heat bar between the weapon and the fire button. Buttons
// whose actions do not exist yet are hidden.

#include "game/ui/battle/MainUIEvent.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/content/ui/framework/OverHeatView.h"
#include "game/player/controller/FireBtnEvent.h"
#include "game/player/weapons/OverHeatUIControl.h"

namespace holdout::content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kAtlas = "ui_1103_Atlas";

// Every button reports its own name to the screen.
void Press(GameObject* button) {
    // The object's name is the message, so renaming a button changes what OnButton receives. A
    // press with no screen present is dropped.
    if (MainUIEvent* screen = MainUIEvent::FindInstance()) {
        screen->OnButton(button->name());
    }
}

// The button's own plate becomes the picture, with no caption. Simple type draws the image whole
// at the given size instead of slicing it as a bordered plate. An inactive button is still built,
// so children and screen fields that refer to it exist.
GameObject* IconButton(GameObject* parent, const std::string& name, const std::string& sprite, int size,
                       const Vector3& position, bool active = true) {
    GameObject* button = AddButton(parent, name, "", size, size, position, Press, 3);
    auto* plate = button->GetComponent<engine::UISprite>();
    plate->SetSpriteName(sprite);
    plate->SetType(engine::UISprite::Type::Simple);
    button->SetActive(active);
    return button;
}

GameObject* TextButton(GameObject* parent, const std::string& name, const std::string& english, int width, int height,
                       const Vector3& position, bool active = true) {
    GameObject* button = AddLocalizedButton(parent, name, english, width, height, position, Press, 3);
    button->SetActive(active);
    return button;
}

// A bar: its back plate, and the foreground sized to the value.
engine::UISlider* Bar(GameObject* parent, const std::string& name, const std::string& fore, int width, int height,
                      const Vector3& position) {
    // The back plate carries both the slider and the bar's name, and the foreground is its child,
    // so hiding or moving the plate takes the whole bar along.
    engine::UISprite* back = AddPanel(parent, name, kAtlas, "slider_back", width, height, position, 1);
    engine::UISprite* front = AddPanel(&back->gameObject(), "Foreground", kAtlas, fore, width, height, {0, 0, 0}, 2);
    front->SetPivot(engine::UIPivot::Left);
    // With a left pivot the position names the left edge: -150 for a bar 300 wide, which is the
    // back plate's own left edge. The bar therefore shortens from the right as the value falls.
    front->transform().SetLocalPosition({-width / 2.0f, 0.0f, 0.0f});
    auto* slider = back->gameObject().AddComponent<engine::UISlider>();
    slider->SetForeground(front);
    slider->SetValue(1.0f);
    return slider;
}

engine::UISprite* Picture(GameObject* parent, const std::string& name, const std::string& sprite, int width, int height,
                          const Vector3& position, int depth = 2) {
    engine::UISprite* picture = AddPanel(parent, name, kAtlas, sprite, width, height, position, depth);
    picture->SetType(engine::UISprite::Type::Simple);
    return picture;
}

void AddBars(MainUIEvent* screen, GameObject* root) {
    GameObject* top = UiObject(root, "TopLeft", {-430, 320, 0});
    Picture(top, "IconHP", "ItemAID", 30, 30, {-180, 0, 0});
    screen->HP_Bar = Bar(top, "HP_Bar", "hp_fore", 300, 18, {0, 0, 0});
    Picture(top, "IconArmor", "ItemArmor", 24, 24, {-180, -26, 0});
    screen->armorBar = Bar(top, "ArmorBar", "slider_fore", 300, 12, {0, -26, 0});

    screen->missionProgress = Bar(root, "MissionProgress", "progress_fore", 360, 14, {0, 330, 0});
    Picture(&screen->missionProgress->gameObject(), "IconSkull", "icon_skull", 28, 28, {-200, 0, 0});
    // The boss bars take the same place as the mission bar, (0, 330), so this group starts hidden;
    // showing both at once would draw one over the other.
    GameObject* boss = UiObject(root, "Boss", {0, 330, 0}, false);
    screen->boss = boss;
    Picture(boss, "IconBoss", "icon_skull", 32, 32, {-235, -8, 0});
    screen->bossHP = Bar(boss, "BossHP", "hp_fore", 420, 18, {0, 0, 0});
    screen->bossAP = Bar(boss, "BossAP", "slider_fore", 420, 10, {0, -20, 0});
}

// The nine parts of the cross; the straight side arms and the diagonal arms lie turned.
void AddCross(MainUIEvent* screen, GameObject* root) {
    GameObject* panel = UiObject(root, "TargetPanel", {0, 0, 0});
    TargetPanel& cross = screen->targetPanel;
    // These are the same four sprite names the parts below start with.
    cross.listSprite = {"cross_dot", "cross_bar", "cross_square", "cross_ring"};
    auto part = [&](const char* name, const std::string& sprite, float x, float y, float turn) {
        // The size of 0 by 0 is only a placeholder: MakePixelPerfect on the next line takes the
        // size from the sprite itself.
        engine::UISprite* picture = Picture(panel, name, sprite, 0, 0, {x, y, 0}, 6);
        picture->MakePixelPerfect();
        picture->transform().SetLocalEulerAngles({0, 0, turn});
        return engine::Ref<engine::Transform>(&picture->transform());
    };
    // Each arm starts 15 units from the centre along each axis it uses. Up and Down show the bar
    // unturned, the sides turn the same sprite by 90 degrees, and the diagonals turn the square by
    // 45.
    cross.Center = part("Center", "cross_dot", 0, 0, 0);
    cross.Up = part("Up", "cross_bar", 0, 15, 0);
    cross.Right = part("Right", "cross_bar", 15, 0, 90);
    cross.Down = part("Down", "cross_bar", 0, -15, 0);
    cross.Left = part("Left", "cross_bar", -15, 0, 90);
    cross.UpRight = part("UpRight", "cross_square", 15, 15, 45);
    cross.DownRight = part("DownRight", "cross_square", 15, -15, 45);
    cross.UpLeft = part("UpLeft", "cross_square", -15, 15, 45);
    cross.DownLeft = part("DownLeft", "cross_square", -15, -15, 45);
}

// Under the right thumb: fire, reload, ammunition, the weapon and its count.
void AddWeaponControls(MainUIEvent* screen, GameObject* root) {
    GameObject* fire = IconButton(root, "FireBtn", "btn_fire", 170, {520, -230, 0});
    // Fire has its own component besides the common press handler, and that component is aimed at
    // the screen's root, where MainUIEvent sits.
    fire->AddComponent<FireBtnEvent>()->target = root;
    TextButton(root, "ReloadBtn", "Reload", 130, 56, {330, -300, 0});
    TextButton(root, "BtnBullet", "Ammo", 110, 48, {340, -230, 0});
    GameObject* change = AddButton(root, "BtnChangeGun", "", 170, 70, {520, -60, 0}, Press, 3);
    screen->btnChangeGun = change;
    // Weapon pictures come from a different atlas, so Picture(), which is tied to kAtlas, cannot
    // build this one. It shows the "Empty" sprite until another is set.
    engine::UISprite* picture = AddPanel(change, "GunPic", "uiAtlasGun1", "Empty", 160, 64, {0, 0, 0}, 5);
    picture->SetType(engine::UISprite::Type::Simple);
    screen->gunPicIngame = picture;
    screen->bulletNum = AddLabel(root, "BulletNum", "0/0", 30, {520, 0, 0}, 5);
    screen->posShowBuyBullet = UiObject(root, "PosShowBuyBullet", {340, -170, 0});
    // Both notice lines hang under one hidden object, so a single switch shows them together. The
    // second line starts blank and is reached through noticeEmptyLb.
    GameObject* notice = UiObject(root, "NoticeEmpty", {330, -130, 0}, false);
    screen->noticeEmpty = notice;
    AddLocalizedLabel(notice, "Text", "Out of ammo!", 30, {0, 20, 0}, 6);
    screen->noticeEmptyLb = AddLabel(notice, "AutoBuy", "", 22, {0, -12, 0}, 6);
    // The current weapon's heat, under its picture and above the fire button.
    screen->overHeat = BuildOverHeatBattleBar(root, "OverHeat", {520, -108, 0}, 170, 3);
}

// Under the left thumb: the steps; above them the kits, grenades and abilities.
void AddMoves(MainUIEvent* screen, GameObject* root) {
    // The four steps surround (-520, -245): 55 up and down, 70 to each side. With 64-unit buttons
    // that leaves 6 units between the side buttons and the column of the upper and lower ones.
    IconButton(root, "UpBtn", "arrow_up", 64, {-520, -190, 0});
    IconButton(root, "DownBtn", "arrow_down", 64, {-520, -300, 0});
    IconButton(root, "LeftBtn", "arrow_left", 64, {-590, -245, 0});
    IconButton(root, "RightBtn", "arrow_right", 64, {-450, -245, 0});
    GameObject* switchDir = TextButton(root, "SwitchBtn", "Turn around", 180, 52, {0, -310, 0});
    screen->obSwitchDir = switchDir;

    GameObject* aid = IconButton(root, "BtnAidKit", "ItemAID", 64, {590, 200, 0});
    screen->txtAidKitCount = AddLabel(aid, "Count", "x0", 22, {22, -26, 0}, 6);
    // The grenades and the abilities come with their own controls.
    GameObject* grenades = IconButton(root, "BtnGrenades", "ItemGra", 64, {590, 120, 0}, false);
    // The label is created and stored although its button is hidden, so code that sets the count
    // has a valid target.
    screen->txtGrenadesCount = AddLabel(grenades, "Count", "x0", 22, {22, -26, 0}, 6);
    IconButton(root, "SpAbFireBtn", "icon_fire", 64, {-590, 40, 0}, false);
    IconButton(root, "SpAbIceBtn", "icon_ice", 64, {-590, -40, 0}, false);
    IconButton(root, "SpAbLightningBtn", "icon_lightning", 64, {-590, -120, 0}, false);
    IconButton(root, "IGMBtn", "icon_pause", 56, {590, 310, 0});
}

// The power meter around its button, the panel that counts power mode down, and its glows.
void AddPower(MainUIEvent* screen, GameObject* root) {
    GameObject* meter = UiObject(root, "PowMeter", {-580, 180, 0});
    // The same ring is drawn twice: a dark one as the track, and above it a coloured one that
    // fills around the circle. A fill of 0 shows only the track; 0.25 would colour a quarter.
    Picture(meter, "Back", "ring", 84, 84, {0, 0, 0}, 1)->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    engine::UISprite* bar = Picture(meter, "PowBar", "ring", 84, 84, {0, 0, 0}, 2);
    bar->SetType(engine::UISprite::Type::Filled);
    bar->SetFillDirection(engine::UISprite::FillDirection::Radial360);
    bar->SetFillAmount(0.0f);
    bar->SetColor({1.0f, 0.6f, 0.1f, 1.0f});
    screen->powBar = bar;
    // The holder sits at the meter's centre and the dot 42 above it, half the ring's 84. Rotating
    // the holder thus carries the dot and its glow around the rim without recomputing positions.
    GameObject* thumb = UiObject(meter, "ThumbBar", {0, 0, 0});
    Picture(thumb, "Thumb", "dot", 12, 12, {0, 42, 0}, 3);
    screen->thumbBarEffect = thumb;
    screen->thumbEffect = &Picture(thumb, "ThumbEffect", "circle", 22, 22, {0, 42, 0}, 2)->gameObject();
    GameObject* glow = &Picture(meter, "PowEffect", "circle", 110, 110, {0, 0, 0}, 0)->gameObject();
    glow->GetComponent<engine::UISprite>()->SetColor({1.0f, 0.5f, 0.1f, 0.4f});
    screen->powEffect = glow;
    // At 76 across, the button fits inside the 84-unit ring. It starts hidden.
    screen->goPow = TextButton(meter, "BtnPow", "Power", 76, 76, {0, 0, 0}, false);

    GameObject* panel = UiObject(root, "PowPanel", {0, 250, 0});
    screen->powPanel = panel;
    screen->AllTimePow = AddLabel(panel, "AllTimePow", "00:00:00", 40, {0, 0, 0}, 6);
    // This glow hangs under the root, not under the panel, so hiding the panel does not hide it;
    // the screen keeps a separate reference to each.
    GameObject* fireGlow = &Picture(root, "PowFireEffect", "ring", 700, 700, {0, 0, 0}, 0)->gameObject();
    fireGlow->GetComponent<engine::UISprite>()->SetColor({1.0f, 0.4f, 0.0f, 0.35f});
    screen->powFireEffect = fireGlow;
}

// The wave alert, the low-health flash and the debug buttons.
void AddAlerts(MainUIEvent* screen, GameObject* root) {
    screen->alert = AddLocalizedLabel(root, "Alert", "Zombies incoming!", 44, {0, 160, 0}, 8);
    GameObject* low = UiObject(root, "LowHP", {0, 0, 0}, false);
    // The screen gets two handles: this outer object switches the whole flash on or off, while
    // tweenLowHPTip is the inner sprite that carries the fade.
    screen->tweealphLowHPOB = low;
    engine::UISprite* flash = Picture(low, "Flash", "white", 1400, 800, {0, 0, 0}, 0);
    flash->SetColor({0.8f, 0.0f, 0.0f, 0.35f});
    auto* fade = flash->gameObject().AddComponent<engine::TweenAlpha>();
    // The tween drives alpha from 0.6 down to 0 over one second, so the 0.35 in the colour above
    // holds only until the tween runs.
    fade->from = 0.6f;
    fade->to = 0.0f;
    fade->SetDuration(1.0f);
    screen->tweenLowHPTip = &flash->gameObject();

    GameObject* cheats = UiObject(root, "CheatPanel", {-300, 200, 0});
    screen->cheatPanel = cheats;
    // Numbered by their codes: they are for the developers.
    const char* debug[] = {"BtnRepairArmor", "BtnSpawnZombie", "BtnShowHideSetting", "BtnPlayerSetting",
                           "BtnMovingSetting", "BtnCameraAnim", "BtnCheatPow", "BtnCheatWin", "BtnMinus",
                           "BtnPlus", "BtnLight", "BtnOffBullet"};
    const auto& names = MainUIEvent::ButtonNames();
    for (size_t i = 0; i < std::size(debug); ++i) {
        // The caption is the name's index in ButtonNames, so reordering that list renumbers these
        // buttons. A name absent from the list would show the list's size, since find then returns
        // the end.
        const auto code = std::find(names.begin(), names.end(), debug[i]) - names.begin();
        // Six buttons to a row: i = 7 gives column 1, row 1, at (54, -42). The number is only the
        // caption; the object keeps the full name, which is what Press reports.
        AddButton(cheats, debug[i], std::to_string(code), 48, 36, {static_cast<float>(i % 6) * 54.0f, -static_cast<float>(i / 6) * 42.0f, 0},
                  Press, 3);
    }
}

}  // namespace

// The component must exist first, because every step below stores its widgets in the component's
// fields. No step reads a field that another step filled.
GameObject* BuildMainUIEvent() {
    GameObject* root = ScreenRoot("MainUIEvent");
    auto* screen = root->AddComponent<MainUIEvent>();
    AddBars(screen, root);
    AddCross(screen, root);
    AddWeaponControls(screen, root);
    AddMoves(screen, root);
    AddPower(screen, root);
    AddAlerts(screen, root);
    return root;
}

}  // namespace holdout::content
