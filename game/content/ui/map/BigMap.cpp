// The map screen: the money and level bar, the map's positions, the mission picker, the
// map's menu, the mission briefing and the equipment screen; and the templates of a map
// point and of a picker button.

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/content/ui/framework/OverHeatView.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/BattleEquip.h"
#include "game/player/BoostControls.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/ControlMission.h"
#include "game/ui/map/ControlPointMap2D.h"
#include "game/ui/map/Map_CreatItem.h"

namespace holdout::content {

using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector3;

namespace {

// Panel depths from back to front. A map point's panel takes kMapDepth + 1, so it sits just over
// the map and stays under the briefing (40) and the equipment screen (60); a new panel has to fit
// into this order.
constexpr int kMapDepth = 10;
constexpr int kBriefingDepth = 40;
constexpr int kEquipDepth = 60;
// Stars built for each row, in the briefing and on both gun cards; a row's list therefore holds
// indices 0 to 4.
constexpr int kStars = 5;
// Each cell index is cast straight to a BoostItems value, so this count must stay within the
// values which that enum defines from 0 up.
constexpr int kBoostCells = 7;
// A cell is 64 wide, so a step of 72 leaves a gap of 8 between neighbours.
constexpr float kBoostStep = 72.0f;

// Sets the Simple type over whatever AddPanel chose, so an icon is drawn whole at the given size.
// Plates and bars go through AddPanel directly.
UISprite* Picture(GameObject* parent, const std::string& name, const std::string& atlas, const std::string& sprite,
                  int width, int height, const Vector3& position, int depth) {
    UISprite* picture = AddPanel(parent, name, atlas, sprite, width, height, position, depth);
    picture->SetType(UISprite::Type::Simple);
    return picture;
}

// A plate over a dimmed screen that takes the touches behind it.
GameObject* DialogPlate(GameObject* root, int width, int height) {
    // At 8000 by 8000 the shade reaches past the edges of any plate used here, so the touches
    // beside the plate are caught as well as those on it.
    UISprite* dim = AddPanel(root, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, 0);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    dim->AddHitBox();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", width, height, {0, 0, 0}, 1);
    // The inner plate is 8 smaller each way: a 1000 by 640 dialog gets one of 992 by 632, which
    // leaves a rim of 4 on every side.
    AddPanel(root, "PlateBack", "ui_1103_Atlas", "panel_light", width - 8, height - 8, {0, 0, 0}, 1);
    // This is the root that was passed in, not a new object; the callers go on adding their
    // controls to it at depths above 1.
    return root;
}

// Turns a method without arguments into a click handler and ignores which object was clicked. The
// handler holds a Ref and tests it at every click, so a click does nothing once the Ref is empty.
// The method pointer is not tested, so a caller must not pass null.
template <class T>
std::function<void(GameObject*)> On(engine::Ref<T> owner, void (T::*method)()) {
    return [owner, method](GameObject*) {
        if (owner) {
            (owner.Get()->*method)();
        }
    };
}

// ---- the map's own bar, positions, picker and menu -------------------------------------

void BuildTopBar(ControlMap2D* map, GameObject* main) {
    // The bar is 72 high around 324, so it spans 288 to 360.
    AddPanel(main, "TopBar", "ui_1103_Atlas", "panel_header", 1280, 72, {0, 324, 0}, 1);
    Picture(main, "IconCash", "ui_1103_Atlas", "Icon_Money0", 40, 40, {-590, 324, 0}, 2);
    // Only the labels whose text changes are kept in the map's fields; icons and captions are
    // built and left alone.
    map->CashValue = AddLabel(main, "CashValue", "0", 28, {-490, 324, 0}, 3);
    Picture(main, "IconGold", "ui_1103_Atlas", "Icon_Gold0", 40, 40, {-350, 324, 0}, 2);
    map->GoldValue = AddLabel(main, "GoldValue", "0", 28, {-270, 324, 0}, 3);
    map->lbOfferWallGold = AddLabel(main, "OfferWallGold", "", 20, {-150, 324, 0}, 3);
    AddLocalizedLabel(main, "LevelCaption", "Level", 26, {470, 324, 0}, 3);
    map->lblevel = AddLabel(main, "lblevel", "1", 30, {560, 324, 0}, 3);
}

// The map's positions, named by their number, on a grid over the city below.
void BuildPositions(ControlMap2D* map, GameObject* main) {
    GameObject* list = UiObject(main, "obListPos", {0, 0, 0});
    // Stored before the table is checked, so the map has a list object, though an empty one, even
    // when there are no positions.
    map->obListPos = list;
    ConfigManager& registry = ConfigManager::instance();
    const ConfigPosition* positions = registry.Filled(registry.configPosition);
    if (!positions) {
        return;
    }
    int index = 0;
    // The place on the grid follows the order of the records, while the name follows the record's
    // own number. Reordering the table moves the objects but keeps their names.
    for (const auto& position : positions->records()) {
        // Twelve columns, 100 apart, from -560 to 540. Index 13 falls in column 1 and row 1, which
        // gives x = -460 and y = 210.
        const float x = -560.0f + static_cast<float>(index % 12) * 100.0f;
        // The division is between integers, before the cast, so twelve records in a row share one
        // height; dividing as floats would make each row slope.
        const float y = 250.0f - static_cast<float>(index / 12) * 40.0f;
        UiObject(list, std::to_string(position->Pos), {x, y, 0});
        ++index;
    }
}

// Builds the plate, the row of arrows and the creator. The map gets no pointer to any of it: the
// arrows reach the creator through the Ref captured in their handlers.
void BuildPicker(GameObject* main) {
    GameObject* picker = UiObject(main, "MapItems", {0, -30, 0});
    AddPanel(picker, "Plate", "ui_1103_Atlas", "panel_dark", 1060, 330, {0, 0, 0}, 1);
    AddLocalizedLabel(picker, "Caption", "Choose a mission", 30, {0, 130, 0}, 3);
    GameObject* buttons = UiObject(picker, "Buttons", {0, -20, 0});
    GameObject* pre = engine::Templates::Instantiate("Prefab/UI/BigMap/MapItem", &buttons->transform());
    // This copy serves as the creator's pattern and is switched off so that it does not show among
    // the mission buttons.
    pre->SetActive(false);
    auto* creator = buttons->AddComponent<Map_CreatItem>();
    creator->Pre = pre;
    // The buttons sit in two rows of five: the creator places them by their order.
    const engine::Ref<Map_CreatItem> owner(creator);
    // Each arrow is 70 wide at 490 from the centre, so it ends at 525, just inside the plate's
    // edge at 530.
    AddButton(picker, "BtnLeft", "<", 70, 140, {-490, -20, 0}, On(owner, &Map_CreatItem::Press_Left), 2);
    AddButton(picker, "BtnRight", ">", 70, 140, {490, -20, 0}, On(owner, &Map_CreatItem::Press_Right), 2);
}

// The map's menu: the buttons whose screens or rewards are not built yet stay off.
void BuildMenu(ControlMap2D* map, GameObject* main) {
    // One table drives the menu: each entry gives the object's name, its text key, the method to
    // call and whether it is shown. An entry that is off is still built, but inactive, so the
    // object exists under its name.
    GameObject* menu = UiObject(main, "Menu", {0, -318, 0});
    AddPanel(menu, "Plate", "ui_1103_Atlas", "panel_header", 1280, 76, {0, 0, 0}, 1);
    const engine::Ref<ControlMap2D> owner(map);
    struct Entry {
        const char* name;
        const char* text;
        void (ControlMap2D::*action)();
        bool on;
    };
    const Entry entries[] = {
        {"BtnShop", "Shop", &ControlMap2D::ShopOpen, false},
        {"BtnQuest", "Quests", &ControlMap2D::QuestOpen, false},
        {"BtnAchievement", "Achievements", &ControlMap2D::AchievementOpen, false},
        {"BtnTimingGift", "Lucky Wheel", nullptr, false},
        {"BtnGiftCode", "Gift code", nullptr, false},
        {"BtnPayment", "Gold", &ControlMap2D::PaymentOpen, false},
        {"BtnFreeCash", "Free cash", &ControlMap2D::FreeCashOpen, BuiltActions::rewardedVideo},
        {"BtnOption", "OPTIONS", &ControlMap2D::OptionBtnClick, true},
    };
    // The shown buttons sit centred, a step apart.
    constexpr float kStep = 340.0f;
    // Counted at run time because the free-cash entry is shown only when
    // BuiltActions::rewardedVideo is set.
    const auto shown = std::count_if(std::begin(entries), std::end(entries), [](const Entry& e) { return e.on; });
    // The first centre lies half the total span to the left. One shown button gives 0; two give
    // -170 and then 170.
    float x = -kStep * static_cast<float>(shown - 1) / 2.0f;
    for (const Entry& entry : entries) {
        // An entry without a method keeps this empty handler. Passing its null to On would build a
        // handler that calls through a null method pointer.
        std::function<void(GameObject*)> click = [](GameObject*) {};
        if (entry.action) {
            click = On(owner, entry.action);
        }
        // The handler is moved into the button, which is fine because every pass of the loop makes
        // a new one. A hidden button gets x = 0, as its place does not matter.
        GameObject* button = AddLocalizedButton(menu, entry.name, entry.text, 220, 56, {entry.on ? x : 0, 0, 0},
                                                std::move(click), 2);
        button->SetActive(entry.on);
        // Only a shown button advances the position, so hidden entries leave no gaps in the row.
        if (entry.on) {
            x += kStep;
        }
    }
}

// ---- the briefing ------------------------------------------------------------------------

ControlMission* BuildBriefing(ControlMap2D* map, GameObject* root) {
    // Creates the component first and then fills its fields while building the parts, so the
    // finished screen needs no search by name. The texts and pictures set here are only starting
    // values.
    GameObject* screen = UiObject(root, "ControlMission", {0, 0, 0});
    MakePanel(screen, kBriefingDepth);
    auto* mission = screen->AddComponent<ControlMission>();
    mission->bigmap = map;
    DialogPlate(screen, 1000, 640);
    mission->title = AddLabel(screen, "Title", "", 34, {0, 280, 0}, 4);
    mission->picScene = Picture(screen, "PicScene", "uiAtlasLoading1", "Empty", 900, 180, {0, 160, 0}, 3);
    // The badge, the x and the number hang under one object, so switching dailyBonusOB shows or
    // hides all three together.
    GameObject* bonus = UiObject(screen, "DailyBonus", {380, 215, 0});
    AddPanel(bonus, "Badge", "ui_1103_Atlas", "3_btn_6", 110, 44, {0, 0, 0}, 5);
    AddLabel(bonus, "X", "x", 24, {-20, 0, 0}, 6);
    mission->lbBonus = AddLabel(bonus, "lbBonus", "", 26, {14, 0, 0}, 6);
    mission->dailyBonusOB = bonus;

    UILabel* text = AddLabel(screen, "Descript", "", 24, {0, 40, 0}, 4);
    text->SetLineWidth(900);
    text->SetAlignment(engine::TextAlignment::Center);
    mission->descript = text;
    // The same width as the label's own line width set above; change both together, or the
    // component will work with a width the label does not have.
    mission->lineWidth = 900.0f;
    mission->txtMissionDiff = AddLabel(screen, "MissionDiff", "", 24, {-260, -15, 0}, 4);
    AddLocalizedLabel(screen, "RewardCaption", "Rewards", 24, {110, -15, 0}, 4);
    Picture(screen, "IconGold", "ui_1103_Atlas", "Icon_Gold0", 32, 32, {210, -15, 0}, 4);
    mission->lbgoldReward = AddLabel(screen, "lbgoldReward", "0", 24, {270, -15, 0}, 4);
    Picture(screen, "IconCash", "ui_1103_Atlas", "Icon_Money0", 32, 32, {340, -15, 0}, 4);
    mission->lbcashReward = AddLabel(screen, "lbcashReward", "0", 24, {410, -15, 0}, 4);

    // The caption, both pictures and the name share this parent, so goWarning switches the whole
    // block at once.
    GameObject* warning = UiObject(screen, "Warning", {-300, -140, 0});
    AddLocalizedLabel(warning, "Caption", "Special enemy", 22, {0, 70, 0}, 4);
    mission->picZB = Picture(warning, "picZB", "uiAtlasZBInfoBattle", "Empty", 96, 96, {-40, 0, 0}, 4);
    mission->picZB2 = Picture(warning, "picZB2", "uiAtlasZBInfoBattle", "Hat", 96, 96, {60, 0, 0}, 4);
    mission->lbNameZB = AddLabel(warning, "lbNameZB", "", 22, {0, -70, 0}, 4);
    mission->goWarning = warning;

    GameObject* recommend = UiObject(screen, "Recommend", {160, -140, 0});
    mission->lbGunRecom = AddLocalizedLabel(recommend, "lbGunRecom", "WEAPON", 22, {0, 70, 0}, 4);
    mission->picGunRecommend = Picture(recommend, "picGunRecommend", "uiAtlasGun1", "Empty", 192, 72, {0, 15, 0}, 4);
    GameObject* stars = UiObject(recommend, "Stars", {0, -40, 0});
    // The stars are 28 wide and 28 apart, so they touch: their centres run from -56 to 56 around
    // the parent. The list is filled from left to right, so index 0 is the leftmost star, named
    // Star1.
    for (int i = 0; i < kStars; ++i) {
        UISprite* star = Picture(stars, "Star" + std::to_string(i + 1), "ui_1103_Atlas", "icon_star", 28, 28,
                                 {-56.0f + 28.0f * static_cast<float>(i), 0, 0}, 5);
        mission->arrStarA.emplace_back(&star->gameObject());
    }
    GameObject* equipped = UiObject(recommend, "Equiped", {0, -75, 0});
    mission->goEquiped_lable = AddLabel(equipped, "Label", "", 20, {0, 0, 0}, 5);
    // Two separate fields: goEquiped is the holder that can be switched, goEquiped_lable the text
    // inside it.
    mission->goEquiped = equipped;
    const engine::Ref<ControlMission> owner(mission);
    // Shown only while its click equips the owned weapon; buying it needs the shop.
    mission->btnBuy = AddLocalizedButton(recommend, "BtnBuy", "Equip", 140, 52, {230, 15, 0},
                                         On(owner, &ControlMission::OnBuyClick), 4);
    AddLocalizedButton(screen, "BtnClose", "Close", 220, 64, {-200, -265, 0}, On(owner, &ControlMission::OnCloseClick),
                       4);
    AddLocalizedButton(screen, "BtnStart", "Start", 220, 64, {200, -265, 0}, On(owner, &ControlMission::OnStartClick),
                       4);
    // Switched off last, once the children and fields are in place, so the map is first shown
    // without the briefing over it.
    screen->SetActive(false);
    return mission;
}

// ---- the equipment screen ------------------------------------------------------------------

BattleEquip::GunArea BuildGunArea(GameObject* parent, const std::string& name, float y, int depth) {
    // Builds one weapon card and returns its parts by value; the caller stores them as gun1 or
    // gun2. Layers rise from the given depth: plate, pictures and empty stars, texts and full
    // stars, then the star count on top.
    BattleEquip::GunArea area;
    GameObject* card = UiObject(parent, name, {-300, y, 0});
    area.posShowGun = card;
    AddPanel(card, "Plate", "ui_1103_Atlas", "panel_dark", 520, 96, {0, 0, 0}, depth);
    area.iconGun = Picture(card, "IconGun", "uiAtlasGun1", "Empty", 192, 72, {-150, 0, 0}, depth + 1);
    area.namelbGun = AddLabel(card, "NameGun", "", 24, {70, 24, 0}, depth + 2);
    area.bulletlbNum = AddLabel(card, "Bullets", "", 22, {190, -22, 0}, depth + 2);
    // The empty stars form a row of their own at the same place as the full ones below. Turning a
    // full star off uncovers the empty one behind it, so the two rows must keep the same position,
    // size and step.
    GameObject* starBack = UiObject(card, "StarBack", {40, -22, 0});
    area.goStarD = starBack;
    for (int i = 0; i < kStars; ++i) {
        Picture(starBack, "Back" + std::to_string(i + 1), "ui_1103_Atlas", "icon_star_empty", 24, 24,
                {-48.0f + 24.0f * static_cast<float>(i), 0, 0}, depth + 1);
    }
    GameObject* stars = UiObject(card, "Stars", {40, -22, 0});
    for (int i = 0; i < kStars; ++i) {
        UISprite* star = Picture(stars, "Star" + std::to_string(i + 1), "ui_1103_Atlas", "icon_star", 24, 24,
                                 {-48.0f + 24.0f * static_cast<float>(i), 0, 0}, depth + 2);
        // Only the full stars go into the list; the empty ones are reached as a group through
        // goStarD.
        area.arrStarA.emplace_back(&star->gameObject());
    }
    // These two texts lie over the first two star places, whose centres are at -8 and 16 on the
    // card, so they need a layer above the full stars.
    area.txtX = AddLabel(card, "txtX", "", 20, {-10, -22, 0}, depth + 3);
    area.countStarAdd = AddLabel(card, "CountStarAdd", "", 22, {14, -22, 0}, depth + 3);
    // Hangs below the card but is its child, so it moves and hides with posShowGun. For the first
    // card, at 250, it lands at 132, above the second card's top edge at 58.
    area.overHeat = BuildOverHeatListView(card, "OverHeat", {0, -118, 0}, depth);
    return area;
}

// Fills the armour fields of the equipment component. The controls are built first and the lock
// last, in layers above them.
void BuildArmourPanel(BattleEquip* equip, GameObject* screen, int depth) {
    GameObject* panel = UiObject(screen, "Armour", {300, 205, 0});
    AddPanel(panel, "Plate", "ui_1103_Atlas", "panel_dark", 520, 180, {0, 0, 0}, depth);
    AddLocalizedLabel(panel, "Caption", "Armour", 24, {-150, 66, 0}, depth + 2);
    equip->spIconArmor = Picture(panel, "IconArmor", "ui_1103_Atlas", "ItemArmor", 72, 72, {-190, 5, 0}, depth + 1);
    AddLocalizedLabel(panel, "LevelCaption", "Level", 20, {-90, 24, 0}, depth + 2);
    equip->numlbArmorLevel = AddLabel(panel, "ArmorLevel", "0", 24, {-30, 24, 0}, depth + 2);
    AddLocalizedLabel(panel, "HealthCaption", "Health", 20, {-90, -14, 0}, depth + 2);
    equip->numlbArmorHP = AddLabel(panel, "ArmorHP", "0", 22, {-10, -14, 0}, depth + 2);
    // The glow is 150 by 52 behind a button of 140 by 48 at the same centre, so a rim of 5 at the
    // sides and 2 above and below shows around it.
    UISprite* glow = AddPanel(panel, "PromoUpgrade", "ui_1103_Atlas", "white", 150, 52, {150, 30, 0}, depth + 1);
    glow->SetColor({1.0f, 0.85f, 0.2f, 0.5f});
    // The tween sits on the glow and not on the button, so the button keeps its own alpha. While
    // it runs, the alpha swings between 0.2 and 0.7 and replaces the 0.5 set above.
    auto* promo = glow->gameObject().AddComponent<engine::TweenAlpha>();
    promo->from = 0.2f;
    promo->to = 0.7f;
    promo->isEffectAll = true;
    promo->SetStyle(engine::UITweener::Style::PingPong);
    equip->promoUpgrade = promo;
    const engine::Ref<BattleEquip> owner(equip);
    GameObject* upgrade = AddLocalizedButton(panel, "BtnUpgrade", "Upgrade", 140, 48, {150, 30, 0},
                                             On(owner, &BattleEquip::OnUpgradeClick), depth + 2);
    // Kept in a field so that the currency picture of the upgrade can be changed; the repair
    // picture below is not kept and stays as built.
    equip->iconMoneyUpgrade = Picture(panel, "IconMoneyUpgrade", "ui_1103_Atlas", "Icon_Money0", 24, 24,
                                      {110, -10, 0}, depth + 2);
    equip->lbUpgradeAmmorPrice = AddLabel(panel, "UpgradePrice", "0", 20, {165, -10, 0}, depth + 2);
    (void)upgrade;
    AddLocalizedButton(panel, "BtnRepair", "Repair", 140, 48, {150, -46, 0}, On(owner, &BattleEquip::OnRepairClick),
                       depth + 2);
    Picture(panel, "IconMoneyRepair", "ui_1103_Atlas", "Icon_Money0", 24, 24, {-90, -60, 0}, depth + 2);
    equip->lbRepairAmmorPrice = AddLabel(panel, "RepairPrice", "0", 20, {-30, -60, 0}, depth + 2);
    // The lock covers the panel until an armour is owned.
    GameObject* lock = UiObject(panel, "ArmorLock", {0, 0, 0});
    // The cover has the plate's full size and an opaque colour, so nothing behind it shows
    // through. Its hit box lies above the panel's buttons and keeps a locked panel from being
    // pressed.
    UISprite* cover = AddPanel(lock, "Cover", "ui_1103_Atlas", "panel_dark", 520, 180, {0, 0, 0}, depth + 4);
    cover->SetColor({0.05f, 0.05f, 0.08f, 1.0f});
    cover->AddHitBox();
    Picture(lock, "IconLock", "ui_1103_Atlas", "icon_lock", 48, 48, {0, 30, 0}, depth + 5);
    equip->lbUnlockAmmor = AddLabel(lock, "lbUnlockAmmor", "", 24, {0, -30, 0}, depth + 5);
    // The cover, the icon and the text share this parent, so switching it off uncovers the
    // controls and frees their touches in one step.
    equip->goArmorLock = lock;
}

// Builds two rows in the same columns: above, one cell for each boost kind with its count; below,
// the cells for boosts taken into battle, which start empty and have no fixed kind.
void BuildBoosts(BattleEquip* equip, GameObject* screen, int depth) {
    GameObject* boosts = UiObject(screen, "Boosts", {300, -90, 0});
    equip->goBoosts = boosts;
    AddPanel(boosts, "Plate", "ui_1103_Atlas", "panel_dark", 540, 250, {0, 0, 0}, depth);
    AddLocalizedLabel(boosts, "Caption", "Boosts", 24, {-200, 100, 0}, depth + 2);
    equip->lbNameBoost = AddLabel(boosts, "lbNameBoost", "", 22, {60, 100, 0}, depth + 2);
    // Seven cells give -216 for the first and 216 for the last. With half a cell added the row
    // ends at 248, inside the plate's half width of 270.
    const float left = -kBoostStep * static_cast<float>(kBoostCells - 1) / 2.0f;
    for (int i = 0; i < kBoostCells; ++i) {
        const float x = left + kBoostStep * static_cast<float>(i);
        // The handler captures nothing and looks for the component on the clicked object, because
        // the component is added only after the button has been made. The lower row does the same.
        GameObject* cell = AddButton(boosts, "BoostCell" + std::to_string(i + 1), "", 64, 64, {x, 35, 0},
                                     [](GameObject* clicked) {
                                         if (auto* self = clicked->GetComponent<InventoryBoostControl>()) {
                                             self->OnClick();
                                         }
                                     },
                                     depth + 1);
        auto* inventory = cell->AddComponent<InventoryBoostControl>();
        inventory->boostItem = static_cast<BoostItems>(i);
        // The sprite name is derived from boostItem, so the kind has to be assigned before this
        // line.
        inventory->icon = Picture(cell, "Icon", "ui_1103_Atlas", BoostSpriteName(inventory->boostItem), 48, 48,
                                  {0, 4, 0}, depth + 2);
        inventory->lbCount = AddLabel(cell, "Count", "0", 18, {18, -22, 0}, depth + 3);
        equip->arrIBoostCtrl.emplace_back(inventory);

        GameObject* slot = AddButton(boosts, "EquippedCell" + std::to_string(i + 1), "", 64, 64, {x, -70, 0},
                                     [](GameObject* clicked) {
                                         if (auto* self = clicked->GetComponent<EquippedBoostControl>()) {
                                             self->OnClick();
                                         }
                                     },
                                     depth + 1);
        auto* equipped = slot->AddComponent<EquippedBoostControl>();
        equipped->icon = Picture(slot, "Icon", "ui_1103_Atlas", "Empty", 48, 48, {0, 0, 0}, depth + 2);
        equip->arrEBoostCtrl.emplace_back(equipped);
    }
    AddLocalizedLabel(boosts, "TakenCaption", "Taken into battle", 18, {0, -18, 0}, depth + 2);
    // Both counts equal the number of entries just added to the lists; a loop up to either of them
    // stays in range.
    equip->countIBoost = kBoostCells;
    equip->countEBoost = kBoostCells;
}

// Creates the component, then lets the helpers fill it part by part. All parts start at depth 3,
// above the shade at 0 and the plates at 1.
BattleEquip* BuildEquipment(ControlMap2D* map, GameObject* root) {
    GameObject* screen = UiObject(root, "BattleEquip", {0, 0, 0});
    MakePanel(screen, kEquipDepth);
    auto* equip = screen->AddComponent<BattleEquip>();
    equip->bigmap = map;
    DialogPlate(screen, 1220, 690);
    // The cards are 240 apart, although each is only 96 high, to leave room for the heat view that
    // hangs under each.
    equip->gun1 = BuildGunArea(screen, "Gun1", 250, 3);
    equip->gun2 = BuildGunArea(screen, "Gun2", 10, 3);
    const engine::Ref<BattleEquip> owner(equip);
    AddLocalizedButton(screen, "BtnSwap", "Swap", 160, 48, {-300, -220, 0}, On(owner, &BattleEquip::OnSwitchGunClick),
                       3);
    BuildArmourPanel(equip, screen, 3);
    GameObject* counts = UiObject(screen, "Counts", {300, 80, 0});
    Picture(counts, "IconGre", "ui_1103_Atlas", "ItemGra", 44, 44, {-180, 0, 0}, 3);
    AddLocalizedLabel(counts, "GreCaption", "Grenades", 20, {-110, 0, 0}, 3);
    equip->numlbGre = AddLabel(counts, "numlbGre", "0", 24, {-40, 0, 0}, 3);
    Picture(counts, "IconAid", "ui_1103_Atlas", "ItemAID", 44, 44, {50, 0, 0}, 3);
    AddLocalizedLabel(counts, "AidCaption", "Aid kits", 20, {120, 0, 0}, 3);
    equip->numlbAid = AddLabel(counts, "numlbAid", "0", 24, {190, 0, 0}, 3);
    BuildBoosts(equip, screen, 3);
    AddLocalizedButton(screen, "BtnCloseEquip", "Back", 200, 60, {120, -290, 0}, On(owner, &BattleEquip::OnCloseClick),
                       3);
    AddLocalizedButton(screen, "BtnPlayBattle", "Play", 240, 60, {430, -290, 0}, On(owner, &BattleEquip::OnPlayClick),
                       3);
    return equip;
}

}  // namespace

// The component comes first because every builder writes into it. The briefing and the equipment
// screen are children of the root and not of MapMain, so hiding MapMain does not hide them. The
// links run both ways: each screen gets the map, and the map keeps both screens.
GameObject* BuildBigMap() {
    GameObject* root = ScreenRoot("BigMap", kMapDepth);
    auto* map = root->AddComponent<ControlMap2D>();
    GameObject* main = UiObject(root, "MapMain", {0, 0, 0});
    BuildTopBar(map, main);
    BuildPositions(map, main);
    BuildPicker(main);
    BuildMenu(map, main);
    map->controlMission = BuildBriefing(map, root);
    map->battleEquip = BuildEquipment(map, root);
    return root;
}

GameObject* BuildMapItem() {
    // The button is the template's root: made under a holder that goes at once.
    GameObject* holder = GameObject::Create("MapItemHolder");
    // The handler finds Map_Item on the clicked object at the time of the click, since the
    // component is added further down.
    GameObject* button = AddButton(holder, "MapItem", "", 150, 96, {0, 0, 0},
                                   [](GameObject* clicked) {
                                       if (auto* item = clicked->GetComponent<Map_Item>()) {
                                           item->SelectGameObject(clicked);
                                       }
                                   },
                                   3);
    // The button must leave the holder before the holder is destroyed, or it would be destroyed
    // with it. The false keeps its local placement as it was.
    button->transform().SetParent(nullptr, false);
    engine::Object::DestroyImmediate(holder);
    auto* item = button->AddComponent<Map_Item>();
    // The number uses the label that AddButton made. Without such a child the field stays unset
    // and the rest is still built.
    if (engine::Transform* label = button->transform().Find("Label")) {
        item->CheckOutPoint_Label = label->gameObject().GetComponent<UILabel>();
        label->gameObject().GetComponent<UILabel>()->SetFontSize(34);
        label->SetLocalPosition({0, 6, 0});
    }
    GameObject* lock = UiObject(button, "Locked", {0, 0, 0});
    // The shade is 146 by 92 on a button of 150 by 96, which leaves a rim of 2 uncovered.
    UISprite* shade = AddPanel(lock, "Shade", "ui_1103_Atlas", "white", 146, 92, {0, 0, 0}, 5);
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    Picture(lock, "IconLock", "ui_1103_Atlas", "icon_lock", 32, 32, {48, -26, 0}, 6);
    item->LockedSprite = lock;
    // Holds nothing to draw; it gives the component an object to switch as the counterpart of the
    // lock.
    item->UnlockSprite = UiObject(button, "Unlocked", {0, 0, 0});
    return button;
}

// Builds one map point with its own panel. Everything is placed around the root's centre, so
// moving the root moves the whole point.
GameObject* BuildPointOnMap() {
    GameObject* root = ScreenRoot("PointOnMap", kMapDepth + 1);
    auto* point = root->AddComponent<ControlPointMap2D>();
    UISprite* pic = Picture(root, "Pic", "ui_1103_Atlas", "Empty", 64, 64, {0, 0, 0}, 1);
    pic->AddHitBox();
    point->pic = pic;
    // The field takes the picture's object, because that is the one with the hit box; the texts
    // around it do not react to touches.
    point->collider = &pic->gameObject();
    point->text = AddLabel(root, "Text", "", 18, {0, -44, 0}, 2);
    point->txtMission = AddLabel(root, "TxtMission", "", 16, {0, 10, 0}, 2);
    point->nameMission = AddLabel(root, "NameMission", "", 20, {0, -10, 0}, 2);
    // This label and the next share one place at the picture's upper right corner, so they are
    // legible only when at most one of them has text.
    point->numR = AddLabel(root, "NumR", "", 16, {28, 28, 0}, 3);
    point->numY = AddLabel(root, "NumY", "", 16, {28, 28, 0}, 3);
    // Eff and Video are empty holders: they give the component objects to switch or fill and draw
    // nothing themselves.
    point->goEff = UiObject(root, "Eff", {0, 0, 0});
    point->videoOb = UiObject(root, "Video", {-28, 28, 0});
    return root;
}

}  // namespace holdout::content
