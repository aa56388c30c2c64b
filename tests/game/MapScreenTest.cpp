// The map screen over the small battle tables: the mission picker's pages and locks, the
// briefing, the equipment screen with the boosts it counts and clears, the map's points and
// free cash, and a new player's first map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/player/BattleEquip.h"
#include "game/player/BoostControls.h"
#include "game/progression/quests/QuestData.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/ControlMission.h"
#include "game/ui/map/ControlPointMap2D.h"
#include "game/ui/map/KvCutsceneManager.h"
#include "game/ui/map/Map_CreatItem.h"

namespace holdout::testing {
namespace {

// The tests place the map screen from its prefab, act on it through the calls its buttons make,
// and then read labels, active flags and the hub's data. The hub is the shared state: missions,
// inventory, boosts and money are set there, mostly before the panel concerned is opened or
// refreshed. Control runs from a mission button to the briefing, then to the equipment screen, and
// from there to a scene load. The fixture marks the tutorial as finished before the first frame,
// and tests that need another start overwrite the hub's values themselves.
class MapScreenTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A returning player: the hub's start keeps the current mission.
        hub->userData.tutorialStep = hub->TutorialEndStep();
        Frames(1);
    }

    void ProvideTables() override {
        BattleTest::ProvideTables();
        // The cop wears a hat and the mechanic carries a shield: the three-wave battle has both.
        ProvideTable("Config/Zombie/ConfigZombie",
                     {"zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\t"
                      "attackSpeed\thatId\tshieldId\tstrLocalScale\tgiftPercent\tendurance\tarmor\tspeedRegenArmor\t"
                      "rightAimBoss",
                      Zombie(kWalker, 1, 0, 0), Zombie(kHound, 13, 0, 0), Zombie(kCop, 17, 1, 0), Zombie(kMechanic, 14, 0, 2),
                      Zombie(kRockyBoss, 9, 0, 0), Zombie(kTrollBoss, 19, 0, 0)});
    }

    // Builds one tab-separated row whose 20 values must stay in the order of the 20 header columns
    // above. Zombie(kCop, 17, 1, 0), for instance, gives totalHP 100, headHP 35, damage 6, hatId 1
    // and shieldId 0. A column added to the header needs its value added here at the same place.
    static std::string Zombie(int id, int kind, int hat, int shield) {
        return std::to_string(id) + "\t" + std::to_string(kind) + "\tZombie" + std::to_string(id) +
               "\t100\t35\t100\t30\t30\t40\t40\t6\t1600\t" + std::to_string(hat) + "\t" + std::to_string(shield) +
               "\t1;1;1\t4\t1\t0\t0\t0";
    }

    // The scene ID is set before the prefab is made, so the screen's components already find the
    // hub on the map when they start. The two frames let them finish starting before a test reads
    // them.
    ControlMap2D* PlaceMap() {
        hub->curSceneID = SceneID::Map;
        engine::GameObject* screen = engine::Templates::Instantiate("Prefab/UI/BigMap");
        Frames(2);
        return screen->GetComponent<ControlMap2D>();
    }

    // The buttons come back in the order of PreList, which the tests rely on: entry k is the k-th
    // mission of the page shown. The picker reuses these buttons for its pages, so fetch the list
    // again or reread Index after turning a page.
    static std::vector<Map_Item*> Buttons(const ControlMap2D& map) {
        std::vector<Map_Item*> items;
        auto* picker = map.gameObject().GetComponentInChildren<Map_CreatItem>();
        for (const auto& button : picker->PreList) {
            items.push_back(button->GetComponent<Map_Item>());
        }
        return items;
    }
};

TEST_F(MapScreenTest, ThePickerOpensOnThePageOfTheCurrentMissionAndLocksThoseBeyondIt) {
    struct Case {
        int curMis;
        int page;
        int first;
        int firstLocked;  // past the page: none locked
    };
    // Pages hold ten missions, and the expected page fits curMis / 10 + 1 in whole numbers, at
    // most 20. Mission 37 gives page 4, which begins at 31. Mission 10 already opens page 2, where
    // all ten are locked because the first locked mission is 11. Mission 200 would give 21 and
    // stays on page 20, with nothing locked.
    const Case cases[] = {{1, 1, 1, 2}, {10, 2, 11, 11}, {37, 4, 31, 38}, {200, 20, 191, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curMis);
        hub->SetCurMis(c.curMis);
        ControlMap2D* map = PlaceMap();
        auto* picker = map->gameObject().GetComponentInChildren<Map_CreatItem>();
        EXPECT_EQ(picker->curpage, c.page);
        const std::vector<Map_Item*> items = Buttons(*map);
        ASSERT_EQ(items.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(items[k]->Index, c.first + k);
            EXPECT_EQ(items[k]->Locked, items[k]->Index >= c.firstLocked);
            EXPECT_EQ(items[k]->LockedSprite->activeSelf(), items[k]->Locked);
            EXPECT_EQ(items[k]->CheckOutPoint_Label->text(), std::to_string(c.first + k));
        }
        // Removes this case's screen at once, so the next case does not run beside an old map.
        engine::Object::DestroyImmediate(&map->gameObject());
    }
}

TEST_F(MapScreenTest, TheArrowsStopAtTheFirstAndTheTwentiethPage) {
    // With current mission 10 the picker opens on page 2, so the first press left turns a page and
    // the second has to do nothing.
    hub->SetCurMis(10);
    ControlMap2D* map = PlaceMap();
    auto* picker = map->gameObject().GetComponentInChildren<Map_CreatItem>();
    picker->Press_Left();
    EXPECT_EQ(Buttons(*map)[0]->Index, 1);
    EXPECT_FALSE(Buttons(*map)[9]->Locked) << "missions 1 to 10 are open with the current mission 10";
    picker->Press_Left();
    EXPECT_EQ(Buttons(*map)[0]->Index, 1);
    // Nineteen presses lead from page 1 to page 20. The other six must leave the picker where it
    // is.
    for (int i = 0; i < 25; ++i) {
        picker->Press_Right();
    }
    EXPECT_EQ(picker->curpage, 20);
    EXPECT_EQ(Buttons(*map)[0]->Index, 191);
    EXPECT_EQ(Buttons(*map)[9]->Index, 200);
}

TEST_F(MapScreenTest, ALockedMissionStillOpensItsBriefingButNotWithinTenFramesOfAMapLoad) {
    ControlMap2D* map = PlaceMap();
    Map_Item* locked = Buttons(*map)[2];
    ASSERT_TRUE(locked->Locked);
    // countFrameClick is a frame number, not a number of frames left: a click counts once the
    // current frame is past it. Ten frames ahead drops the click, one frame behind lets the same
    // click through.
    map->countFrameClick = engine::Time::frameCount() + 10;
    locked->SelectGameObject(&locked->gameObject());
    EXPECT_FALSE(map->controlMission->gameObject().activeSelf()) << "a click in the first frames is dropped";
    map->countFrameClick = engine::Time::frameCount() - 1;
    locked->SelectGameObject(&locked->gameObject());
    EXPECT_TRUE(map->controlMission->gameObject().activeSelf());
    // The third button on the first page is mission 3. The briefing and the stored LevelId must
    // both carry that number.
    EXPECT_EQ(map->controlMission->curMissionSelect, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelId"), 3);
}

TEST_F(MapScreenTest, TheBriefingAddsAMissionNeverOfferedAndNamesItsSpecialEnemy) {
    ControlMap2D* map = PlaceMap();
    ControlMission* briefing = map->controlMission.Get();
    // Emptying the missions forces Battle2 to create the entry itself. The ASSERT comes first
    // because the next check dereferences the result.
    hub->userData.dicMission.Clear();
    map->Battle2(kThreeWaveBattle);
    ASSERT_TRUE(hub->userData.dicMission.Find(kThreeWaveBattle));
    EXPECT_EQ(hub->userData.dicMission.Find(kThreeWaveBattle)->battleInfoID, kThreeWaveBattle);
    EXPECT_TRUE(briefing->goWarning->activeSelf());
    // This battle has both a hat and a shield wearer, so the text names the two, the main picture
    // is the shield and the second picture is switched on.
    EXPECT_EQ(briefing->lbNameZB->text(), "Hat And Shield");
    EXPECT_EQ(briefing->picZB->spriteName(), "Shield");
    EXPECT_TRUE(briefing->picZB2->gameObject().activeSelf());
    EXPECT_NE(briefing->descript->text().find("Mission 1 : "), std::string::npos);

    // The same briefing is used again, so this call also has to switch off the second picture that
    // the battle before had switched on.
    map->Battle2(kTrollBattle);
    EXPECT_EQ(briefing->picZB->spriteName(), "TROLL");
    EXPECT_EQ(briefing->lbNameZB->text(), "Armster");
    EXPECT_FALSE(briefing->picZB2->gameObject().activeSelf());
    EXPECT_EQ(ControlMission::GetPicZBShow(*hub->GetConfigByID(kRockyBattle)), "ROCKY");
}

TEST_F(MapScreenTest, TheRecommendationButtonShowsOnlyWhileItsClickEquipsTheOwnedWeaponIntoAFreeSlot) {
    ControlMap2D* map = PlaceMap();
    map->Battle2(kThreeWaveBattle);
    // Lets the briefing run a frame before its recommendation is replaced by hand with weapon 14
    // at level 3, the values the cases are built around.
    Frames(1);
    ControlMission* briefing = map->controlMission.Get();
    briefing->idGunRecommend = 14;
    briefing->lvGunRecommend = 3;
    struct Case {
        const char* what;
        int level;  // 0: not owned
        int secondSlot;  // 0: free
        bool buttonShown;
        const char* marker;
    };
    // Buying, and upgrading to the recommended level, need the shop.
    const Case cases[] = {{"not owned", 0, 12, false, "Equip"},
                          {"owned, both slots taken", 3, 12, false, "Equip"},
                          {"owned, the second slot free", 3, 0, true, "Equip"},
                          {"equipped one level short", 2, 14, false, "Equip"},
                          {"equipped at the level", 3, 14, false, "Equipped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Weapon 14 is taken out first so that a level given by the previous case cannot carry
        // over. The slot is written directly, which lets a case hold the weapon, another one (12)
        // or nothing (0).
        hub->userData.inventory.Remove(14);
        hub->userData.equipedItems.Set(DataPlayerDefault::Default_SlotEqui2, c.secondSlot);
        if (c.level > 0) {
            hub->InventoryUpdate(14, c.level);
        }
        briefing->RefreshBtnRecommend();
        EXPECT_EQ(briefing->lbGunRecom->text(), "WEAPON");
        // The button is hidden by scaling it to zero while its object stays active, so the scale
        // is what has to be checked.
        EXPECT_EQ(briefing->btnBuy->transform().localScale().x, c.buttonShown ? 1.0f : 0.0f);
        // The marker depends on the level as well as the slot: weapon 14 in the slot at level 2
        // still reads "Equip", and at the recommended level 3 it reads "Equipped".
        EXPECT_EQ(briefing->goEquiped_lable->text(), c.marker);
        if (c.buttonShown) {
            briefing->OnBuyClick();
            EXPECT_EQ(*hub->userData.equipedItems.Find(DataPlayerDefault::Default_SlotEqui2), 14);
            EXPECT_EQ(briefing->btnBuy->transform().localScale().x, 0.0f) << "equipped, the button goes";
        }
    }
}

TEST_F(MapScreenTest, StartPassesTheMissionToTheHubAndOpensTheEquipmentScreen) {
    ControlMap2D* map = PlaceMap();
    map->Battle2(kThreeWaveBattle);
    // Cleared so that the mission checked below can only have been put there by the start click.
    hub->curMissionSelect = 0;
    map->controlMission->OnStartClick();
    EXPECT_EQ(hub->curMissionSelect, kThreeWaveBattle);
    EXPECT_TRUE(map->battleEquip->gameObject().activeSelf());
    EXPECT_EQ(map->battleEquip->lbNameBoost->text(), "choose your boost");
}

TEST_F(MapScreenTest, BulletsShowTheClipAndTheReserve) {
    struct Case {
        int bullets;
        const char* text;
    };
    // With a clip of 12, 30 bullets split into 12 and 18. Fewer than a clip leaves no reserve, so
    // 7 gives "7/0", and exactly 12 is the border where the reserve is still 0.
    for (const Case& c : {Case{30, "12/18"}, Case{7, "7/0"}, Case{0, "0/0"}, Case{12, "12/0"}}) {
        EXPECT_EQ(BattleEquip::BulletText(c.bullets, 12), c.text) << c.bullets;
    }
}

TEST_F(MapScreenTest, TheEquipmentScreenShowsTheWeaponsLevelBulletsAndTheLockedArmour) {
    ControlMap2D* map = PlaceMap();
    BattleEquip* equip = map->battleEquip.Get();
    hub->InventoryUpdate(13, 5);
    hub->InventoryUpdate(12, 2);
    hub->EquipedItems(DataPlayerDefault::Default_SlotEqui1, 13);
    hub->EquipedItems(DataPlayerDefault::Default_SlotEqui2, 12);
    hub->userData.ammoInventory.Set(13, 0);
    hub->userData.ammoInventory.Set(12, 25);
    hub->userData.armor.Clear();
    equip->ShowMe();
    // A star counts as lit when it faces forward, with a turn about the y axis of under one
    // degree. Unlit stars are turned away rather than switched off, so counting active objects
    // would not work.
    const auto lit = [](const BattleEquip::GunArea& area) {
        int count = 0;
        for (const auto& star : area.arrStarA) {
            count += star->transform().localEulerAngles().y < 1.0f ? 1 : 0;
        }
        return count;
    };
    // Level 5 is drawn in short form, as one lit star followed by "X" and "5", while level 2 below
    // simply lights two stars and leaves the "X" empty.
    EXPECT_EQ(lit(equip->gun1), 1);
    EXPECT_EQ(equip->gun1.txtX->text(), "X");
    EXPECT_EQ(equip->gun1.countStarAdd->text(), "5");
    EXPECT_EQ(equip->gun1.bulletlbNum->text(), "0/0");
    EXPECT_EQ(equip->gun1.bulletlbNum->color().g, 0.0f) << "no bullets: red";
    EXPECT_EQ(lit(equip->gun2), 2);
    EXPECT_EQ(equip->gun2.txtX->text(), "");
    // The 25 bullets split into a clip of 10 and a reserve of 15.
    EXPECT_EQ(equip->gun2.bulletlbNum->text(), "10/15");
    // The label's green part tells the colours apart: 0 for the red warning above, 1 when there
    // are bullets.
    EXPECT_EQ(equip->gun2.bulletlbNum->color().g, 1.0f);
    // As with the briefing's button, visibility is a matter of scale: 1 means the lock is shown.
    EXPECT_EQ(equip->goArmorLock->transform().localScale().x, 1.0f);
    EXPECT_EQ(equip->numlbArmorLevel->text(), "0");
    EXPECT_EQ(equip->lbUnlockAmmor->text(), "Unlock at Rank 5");
}

TEST_F(MapScreenTest, ABoostNotOwnedIsEquippedOnceBoughtAndGivenBackWhenTakenOff) {
    ControlMap2D* map = PlaceMap();
    BattleEquip* equip = map->battleEquip.Get();
    equip->ShowMe();
    hub->userData.inventoryBoostItem.Clear();
    InventoryBoostControl* doubleGold = equip->arrIBoostCtrl[4].Get();
    ASSERT_EQ(doubleGold->boostItem, BoostItems::DoubleGold);
    // UpdateBoost acts according to the cell it gets. An inventory cell asks for its boost to be
    // equipped, and an equipped cell, as further down, takes its boost off. Here the inventory is
    // empty, so neither the cell nor the hub's flag may change.
    equip->UpdateBoost(doubleGold);
    EXPECT_EQ(equip->arrEBoostCtrl[4]->boostItem, BoostItems::None) << "none owned: the extras page instead";
    EXPECT_FALSE(hub->curBoostItemUsed[4]);

    hub->AddBoostItems(BoostItems::DoubleGold, 1);
    equip->AutoUseBoost(14);
    EXPECT_EQ(equip->arrEBoostCtrl[4]->boostItem, BoostItems::DoubleGold);
    EXPECT_TRUE(hub->curBoostItemUsed[4]);
    // Equipping moves the single boost out of the inventory at once, before a battle starts. That
    // is why taking it off has to give it back.
    EXPECT_FALSE(hub->CheckHaveBoostItems(BoostItems::DoubleGold)) << "taken out of the inventory";
    // A second request while the boost is already on must not find a cell for it, even though
    // other cells may be free.
    equip->UpdateBoost(doubleGold);
    EXPECT_EQ(equip->GetCellCanEquipBoost(BoostItems::DoubleGold), nullptr) << "at most once";

    equip->UpdateBoost(equip->arrEBoostCtrl[4].Get());
    EXPECT_TRUE(hub->CheckHaveBoostItems(BoostItems::DoubleGold)) << "given back";
    EXPECT_FALSE(hub->curBoostItemUsed[4]);
    EXPECT_EQ(equip->arrEBoostCtrl[4]->boostItem, BoostItems::None);
}

TEST_F(MapScreenTest, PlayStartsTheBattleThenCountsEachBoostInUseUnderItsObject) {
    ControlMap2D* map = PlaceMap();
    BattleEquip* equip = map->battleEquip.Get();
    equip->ShowMe();
    hub->userData.inventoryBoostItem.Clear();
    hub->AddBoostItems(BoostItems::NoLimitBullet, 1);
    hub->AddBoostItems(BoostItems::DoubleGold, 2);
    equip->UpdateBoost(equip->arrIBoostCtrl[0].Get());
    equip->UpdateBoost(equip->arrIBoostCtrl[4].Get());
    ASSERT_TRUE(hub->curBoostItemUsed[0]);
    ASSERT_TRUE(hub->curBoostItemUsed[4]);
    // A boost quest's object is the boost's kind plus one; -1 counts every boost.
    const struct {
        int questId;
        int idObject;
        // Worked through for boosts 0 and 4 in use: object 1 matches boost 0 and reaches its
        // objective of 1, object 5 matches boost 4 and stands at 1 of 3, object 3 would need boost
        // 2 and stays at 0, and -1 counts both for 2 of 5. Two DoubleGold are owned but one is
        // equipped, so it counts once.
        int objective;
        int after;
    } quests[] = {{1, 1, 1, 1}, {2, 5, 3, 1}, {3, 3, 3, 0}, {4, -1, 5, 2}};
    hub->isMaxRank = false;
    hub->userData.questMissionData.Clear();
    for (const auto& q : quests) {
        hub->userData.questMissionData.Set(
            q.questId, QuestData::createQuestData(q.questId, QuestType::UseBoostCount, q.objective, 0, 0, q.idObject, 0,
                                                  false, 0));
    }
    std::vector<GameState> stateAtCompletion;
    // Records the hub's next state at the moment a quest completes, which makes the order of the
    // two steps visible. The callback writes to a local vector, so it is removed at the end of the
    // test.
    hub->QuestComplete.Add(this, [&] { stateAtCompletion.push_back(hub->gameNextState); });
    // Set to the map so that the loading state found afterwards must come from the click, and the
    // events are cleared for the same reason.
    hub->gameNextState = GameState::GAME_STATE_MAP;
    analytics->events.clear();

    engine::Transform* play = map->transform().FindDeep("BtnPlayBattle");
    ASSERT_NE(play, nullptr);
    // Sends the message to the button itself, so the route from the button to the battle start is
    // tested too, not just the method behind it.
    play->gameObject().SendMessage("OnClick");

    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_SENCE);
    // A single entry is expected because only the first quest reaches its objective. Its value
    // shows that the loading state was already set when the quest completed.
    ASSERT_EQ(stateAtCompletion, std::vector<GameState>{GameState::GAME_STATE_LOADING_SENCE})
        << "the battle is asked for before the boosts count";
    for (const auto& q : quests) {
        EXPECT_EQ(hub->userData.questMissionData.at(q.questId).currCounter, q.after) << q.questId;
    }
    std::vector<std::string> equipped;
    for (const auto& [name, values] : analytics->events) {
        if (name == "BoostItemEquiped") {
            equipped.push_back(values.value("BoostItem", std::string()));
        }
    }
    // The analytics events carry the boost's kind itself, 0 and 4, without the one added for quest
    // objects.
    EXPECT_EQ(equipped, (std::vector<std::string>{"0", "4"}));
    hub->QuestComplete.Remove(this);
}

TEST_F(MapScreenTest, ABattleLoadKeepsTheBoostsChosenAndAMapLoadClearsThemAndTheirCells) {
    ControlMap2D* map = PlaceMap();
    BattleEquip* equip = map->battleEquip.Get();
    equip->ShowMe();
    hub->userData.inventoryBoostItem.Clear();
    hub->AddBoostItems(BoostItems::IncreaseDamage50, 1);
    hub->AddBoostItems(BoostItems::DoubleXP, 1);
    equip->UpdateBoost(equip->arrIBoostCtrl[2].Get());
    equip->UpdateBoost(equip->arrIBoostCtrl[5].Get());
    ASSERT_EQ(equip->arrEBoostCtrl[2]->boostItem, BoostItems::IncreaseDamage50);
    ASSERT_EQ(equip->arrEBoostCtrl[5]->boostItem, BoostItems::DoubleXP);

    // Hospital stands for the battle here. Loading it closes the panel but must leave the flags
    // and cells alone, since the battle still needs the chosen boosts.
    LoadingManager::instance()->LoadToScene(SceneID::Hospital);
    EXPECT_FALSE(equip->gameObject().activeSelf()) << "the panel goes with the map";
    EXPECT_TRUE(hub->curBoostItemUsed[2]) << "taken into the battle";
    EXPECT_TRUE(hub->curBoostItemUsed[5]);
    EXPECT_EQ(equip->arrEBoostCtrl[2]->boostItem, BoostItems::IncreaseDamage50);

    LoadingManager::instance()->LoadToScene(SceneID::Map);
    for (size_t i = 0; i < hub->curBoostItemUsed.size(); ++i) {
        EXPECT_FALSE(hub->curBoostItemUsed[i]) << i;
    }
    for (const auto& cell : equip->arrEBoostCtrl) {
        EXPECT_EQ(cell->boostItem, BoostItems::None);
        EXPECT_EQ(cell->icon->spriteName(), "Empty") << "redrawn empty";
    }
    // One of each was owned and left the inventory when equipped. Clearing after a battle must not
    // return them, unlike taking a boost off by hand.
    EXPECT_FALSE(hub->CheckHaveBoostItems(BoostItems::IncreaseDamage50)) << "used up, not given back";
    EXPECT_FALSE(hub->CheckHaveBoostItems(BoostItems::DoubleXP));
}

TEST_F(MapScreenTest, BackFromEachOfThreeBattlesTheMapShowsNeitherTheBriefingNorTheEquipmentScreen) {
    ControlMap2D* map = PlaceMap();
    // These references are kept across the scene loads: the same map and panels are hidden and
    // shown again, not made anew, so a panel left open in one round would still be open in the
    // next.
    engine::GameObject& briefing = map->controlMission->gameObject();
    engine::GameObject& equip = map->battleEquip->gameObject();
    for (int battle = 1; battle <= 3; ++battle) {
        // A frame on each screen, as a player's taps take.
        map->Battle2(kThreeWaveBattle);
        Frames(1);
        map->controlMission->OnStartClick();
        Frames(1);
        ASSERT_TRUE(equip.activeSelf()) << battle;
        ASSERT_FALSE(briefing.activeSelf()) << "covered by the equipment screen, battle " << battle;
        LoadingManager::instance()->LoadToScene(SceneID::Hospital);
        EXPECT_FALSE(equip.activeSelf()) << "gone with the map, battle " << battle;
        EXPECT_FALSE(briefing.activeSelf()) << battle;
        LoadingManager::instance()->LoadToScene(SceneID::Map);
        EXPECT_FALSE(equip.activeSelf()) << "back on the map after battle " << battle;
        EXPECT_FALSE(briefing.activeSelf()) << battle;
        // The map load blocks clicks for some frames. Moving the limit into the past keeps the
        // next round's Battle2 from being dropped as too early.
        map->countFrameClick = engine::Time::frameCount() - 1;
    }
}

TEST_F(MapScreenTest, AnUnknownPointActionIsLoggedAndCallsNothing) {
    ControlMap2D* map = PlaceMap();
    engine::GameObject* made = engine::Templates::Instantiate(ControlMap2D::kPointPath);
    auto* point = made->GetComponent<ControlPointMap2D>();
    point->SetUp("IconE", "", "OpenEverything", 1, map, "1", 1);
    // A point holds its action as a name, and IsMapHandler decides which names may be called. An
    // unknown name makes the click do nothing, while "Battle" on the same point opens the
    // briefing.
    EXPECT_FALSE(ControlPointMap2D::IsMapHandler("OpenEverything"));
    point->OnClick();
    EXPECT_FALSE(map->controlMission->gameObject().activeSelf());
    EXPECT_TRUE(ControlPointMap2D::IsMapHandler("Battle"));
    point->funcName = "Battle";
    point->OnClick();
    EXPECT_TRUE(map->controlMission->gameObject().activeSelf());
    EXPECT_EQ(point->txtMission->text(), "Mission");
}

TEST_F(MapScreenTest, FreeCashPaysOnlyForAVideoWatchedToItsEnd) {
    ControlMap2D* map = PlaceMap();
    auto& video = engine::Platform::Use<engine::RecordingRewardedVideo>();
    // Both balances start above zero, so a refused video that wiped them would be noticed as well
    // as one that paid.
    hub->SetGameMoney(100);
    hub->SetPayMoney(1);
    for (engine::VideoResult refused : {engine::VideoResult::Skipped, engine::VideoResult::Failed}) {
        video.answer = refused;
        map->FreeCashOpen();
        // The video's answer is handled over the following frames, so the balances are read only
        // after these have run.
        Frames(3);
    }
    EXPECT_EQ(hub->gameMoney(), 100);
    EXPECT_EQ(hub->payMoney(), 1);
    video.answer = engine::VideoResult::Finished;
    map->FreeCashOpen();
    Frames(3);
    // A finished video pays 10000 cash and 5 of the pay money: 100 becomes 10100 and 1 becomes 6.
    EXPECT_EQ(hub->gameMoney(), 10100);
    EXPECT_EQ(hub->payMoney(), 6);
}

TEST_F(MapScreenTest, ANewPlayerStartsWithSevenThousandAndTheTutorialDoneOnTheFirstMapLoad) {
    struct Case {
        int level;
        int cash;
        int expectedCash;
    };
    // A level 1 player with no cash is given 7000, while a level 3 player keeps the 1234 already
    // there.
    for (const Case& c : {Case{1, 0, 7000}, Case{3, 1234, 1234}}) {
        SCOPED_TRACE(c.level);
        hub->userData.level = c.level;
        // Undoes the finished tutorial set by the fixture. Like the level and the cash, it must be
        // in place before the component is added, because the starting money is settled by its
        // first frame.
        hub->userData.tutorialStep = 1;
        hub->SetGameMoney(c.cash);
        auto* first = engine::GameObject::Create("KvCutsceneManager")->AddComponent<KvCutsceneManager>();
        Frames(1);
        EXPECT_EQ(hub->gameMoney(), c.expectedCash);
        hub->curSceneID = SceneID::Map;
        // Called by hand in place of a real scene load. With the map as the current scene it moves
        // the tutorial to its last step, whatever the player's level in these two cases.
        first->LoadingSceneEnd();
        EXPECT_EQ(hub->userData.tutorialStep, hub->TutorialEndStep());
        EXPECT_TRUE(hub->IsTutorialFinished());
        EXPECT_NE(hub->gameNextState, GameState::GAME_STATE_LOADING_SENCE) << "no tutorial battle yet";
    }
}

}  // namespace
}  // namespace holdout::testing
