// The battle screen's bars, labels, buttons, alert and back key in a battle place.

#include <cmath>
#include <string>

#include "BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"
#include "engine/render/Camera.h"
#include "game/content/ScriptCommands.h"
#include "game/content/ui/UiTemplates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// A 32nd of a second is exact in binary floating point, so frame times add up without rounding: 16
// frames are exactly 0.5 s and 32 exactly 1 s. The frame counts in the tests below rest on that.
constexpr double kTick = 1.0 / 32.0;

// Tests act on the screen in two ways: they change player, hub or gun state and let frames run, or
// they call OnButton directly, and then read back what changed. The pointers are looked up once in
// SetUp, so a test that prepares another battle has to fetch the ones it uses again.
class BattleScreenTest : public BattleTest {
protected:
    // The order matters: the battle place has to be loaded before the hub has a player to give,
    // and the gun is read last, after Init and a further frame. A missing player ends SetUp with a
    // fatal failure, and GoogleTest then skips the test body.
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        Frames(1);
        player->Init();
        screen = MainUIEvent::instance();
        Frames(1);
        gun = player->gun.Get();
    }
    // The tutorial flag is static and outlives the fixture, so it is cleared here even when a test
    // stopped halfway with the flag set.
    void TearDown() override {
        KvTutorialManager::isTutorialPlay = false;
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        // The common tables come first and this one is added to them. Its single row, for map 2,
        // holds the three angles the switch button test expects.
        BattleTest::ProvideTables();
        // The hospital's switch: left at 90, middle 180, right 270.
        ProvideTable("Config/Map/ConfigSwitchDirection", {"IDMap\tL\tM\tR", "2\t90\t180\t270"});
    }
    // Gives a test a label of its own to plug into a field of the screen, so that the text or
    // scale the screen writes can be read back.
    engine::UILabel* Label(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::UILabel>();
    }

    // Null until SetUp has filled them.
    PlayerController* player = nullptr;
    MainUIEvent* screen = nullptr;
    GunController* gun = nullptr;
};

TEST_F(BattleScreenTest, TheWaveAlertPulsesAsManyTimesAsAskedThenHides) {
    engine::UILabel* alert = Label("Alert");
    screen->alert = alert;
    const Vector3 rest = alert->transform().localScale();
    // The label was plugged in by hand, so the scale the screen remembers for it is set by hand as
    // well.
    screen->lastAlertLocalScale = rest;
    // The second round starts from the hidden label the first one left, so it also shows that a
    // finished alert can be started again.
    for (int times : {1, 3}) {
        SCOPED_TRACE(times);
        screen->ActiveAlert(times);
        // Each pulse grows for 0.5 s and holds 0.5 s: 32 frames.
        const int pulseFrames = 32;
        // Stops 8 frames before the end of the last pulse, within its hold: frame 24 (0.75 s) for
        // one pulse, frame 88 (2.75 s) for three. The 12 frames after that end 4 frames past the
        // last pulse, at 36 and 100.
        Frames(times * pulseFrames - 8, kTick);
        EXPECT_GT(alert->transform().localScale().x, MainUIEvent::kHiddenScale) << "still pulsing";
        Frames(12, kTick);
        EXPECT_FLOAT_EQ(alert->transform().localScale().x, MainUIEvent::kHiddenScale);
        EXPECT_EQ(screen->dem, 0);
    }
}

TEST_F(BattleScreenTest, HealthAtThirtyPercentOrBelowWarns) {
    // The order counts too: 100 comes after two low values, so the flag has to be cleared again
    // and not just set.
    const struct {
        int hp;
        bool low;
    } cases[] = {{31, false}, {30, true}, {29, true}, {100, false}};
    // With a maximum of 100, the hit points in the table are also the percentage.
    player->SetMaxHP(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        player->SetCurHP(c.hp);
        // One frame is enough for the change to be handled: the low-health flag on the gameplay
        // object is up to date, and the player's change mark has been taken back.
        Frames(1, kTick);
        EXPECT_EQ(gameplay->isPlayerLowHP, c.low);
        EXPECT_FALSE(player->isChangeHP);
    }
}

TEST_F(BattleScreenTest, TheBackKeyPausesOnlyARunningBattleWithNothingElseOpen) {
    const struct {
        const char* name;
        // Spoils one condition of a running battle. The lambdas capture nothing, so they convert
        // to this plain function pointer; the tutorial case ignores the hub because its flag is
        // static.
        void (*change)(KvSystem&);
        bool pauses;
    } cases[] = {
        {"running", [](KvSystem&) {}, true},
        {"a back handler", [](KvSystem& h) { h.listBtnBack.emplace_back(engine::GameObject::Create("Handler")); }, false},
        {"another state", [](KvSystem& h) { h.gameCurState = h.gameNextState = GameState::GAME_STATE_IGM; }, false},
        {"a tutorial", [](KvSystem&) { KvTutorialManager::isTutorialPlay = true; }, false},
        {"the battle ended", [](KvSystem& h) { h.isGameEnded = true; }, false},
        {"the revive question", [](KvSystem& h) { h.isGameAskRevive = true; }, false},
        {"a new zombie's introduction", [](KvSystem& h) { h.isOpenIntroNewZombie = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may have changed goes back to a running battle first, so a refusal can
        // come just from the one condition changed below. The current and the next state are set
        // together so that the frames start with the two in agreement.
        hub->listBtnBack.clear();
        hub->gameCurState = GameState::GAME_STATE_ACTION_PHRASE;
        hub->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
        KvTutorialManager::isTutorialPlay = false;
        hub->isGameEnded = hub->isGameAskRevive = hub->isOpenIntroNewZombie = false;
        c.change(*hub);
        // Created anew in each round, so a pause logged by an earlier case cannot count for this
        // one.
        engine::LogCapture log;
        // The key is down for one frame and up for the next, so the following case starts with a
        // released key and its press is a new one.
        engine::Input::FeedKey(engine::Input::backKey, true);
        Frames(1, kTick);
        engine::Input::FeedKey(engine::Input::backKey, false);
        Frames(1, kTick);
        // The pause is recognised by this log text alone, so the test depends on its exact
        // wording.
        EXPECT_EQ(log.Contains("弹出广告了"), c.pauses);
    }
}

TEST_F(BattleScreenTest, TheAmmunitionLabelBuysWhenEverythingIsSpentAndAutoBuyIsOn) {
    // The gun takes the ID equipped in the first slot, so the magazine emptied below and the
    // reserve kept by the hub belong to the same weapon.
    gun->gunID = *hub->userData.equipedItems.Find(DataPlayerDefault::Default_SlotEqui1);
    screen->bulletNum = Label("BulletNum");
    screen->noticeEmptyLb = Label("NoticeEmptyLb");
    engine::GameObject* notice = engine::GameObject::Create("NoticeEmpty", false);
    screen->noticeEmpty = notice;
    // Without auto buy comes first: that round leaves the notice showing, so the second round also
    // proves that it gets hidden again.
    for (bool autoBuy : {false, true}) {
        SCOPED_TRACE(autoBuy ? "auto buy" : "no auto buy");
        // Both kinds of money are filled up in each round, so a purchase cannot fail for lack of
        // funds.
        hub->SetGameMoney(100000);
        hub->SetPayMoney(100000);
        hub->userData.ammoInventory.Set(gun->gunID, 0);
        hub->userData.isAutoBuyAmmo = autoBuy;
        gun->SetCurBullet(0);
        Frames(2, kTick);
        // The reserve is read from the hub instead of being written down here, so the test holds
        // for any purchase size. A purchase fills the reserve and not the magazine: the label
        // reads "0/0" without auto buy and "0/" plus the new reserve with it.
        const int reserve = hub->GetCurBulletGun(gun->gunID);
        EXPECT_EQ(reserve > 0, autoBuy);
        EXPECT_EQ(screen->bulletNum->text(), "0/" + std::to_string(reserve));
        EXPECT_EQ(notice->activeSelf(), !autoBuy);
        EXPECT_EQ(screen->noticeEmptyLb->text(), autoBuy ? "Auto buy : on" : "Auto buy : off");
    }
}

// With the middle at 180, a yaw of 200 lies on the right and turns to the left angle, 90; a yaw of
// 100 lies on the left and turns to the right angle, 270. Exactly 180 is on neither side and turns
// nowhere, which the table marks with -1.
TEST_F(BattleScreenTest, TheSwitchButtonTurnsToTheOtherSideOfTheMiddle) {
    const struct {
        float yaw;
        float target;
    } cases[] = {{200.0f, 90.0f}, {100.0f, 270.0f}, {180.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        player->transform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        // 45 is none of the table's angles, so a destination that was left alone can be told from
        // one that was set.
        player->destinationRot = engine::Quaternion::Euler(0.0f, 45.0f, 0.0f);
        screen->OnButton("SwitchBtn");
        const float expected = c.target < 0.0f ? 45.0f : c.target;
        EXPECT_NEAR(player->destinationRot.eulerAngles().y, expected, 0.01f);
    }
}

TEST_F(BattleScreenTest, DebugActionsOfButtonsNeedTheCheatSwitch) {
    for (bool cheat : {false, true}) {
        SCOPED_TRACE(cheat ? "cheats on" : "cheats off");
        hub->isUseCheat = cheat;
        // Two buttons set the win, so it is taken back before each of them; otherwise the second
        // check would pass on the effect of the first.
        hub->SetIsWin(false);
        screen->OnButton("RightBtn");
        EXPECT_EQ(hub->IsWin(), cheat) << "the result screen's win";
        hub->SetIsWin(false);
        screen->OnButton("BtnCheatWin");
        EXPECT_EQ(hub->IsWin(), cheat);
        // This button flips a flag, so the check compares with the value before the press and not
        // with a fixed one.
        const bool cameraAnim = hub->cameraAnim;
        screen->OnButton("BtnCameraAnim");
        EXPECT_EQ(hub->cameraAnim != cameraAnim, cheat);
        player->dameTake = 0;
        screen->OnButton("BtnCheatPow");
        EXPECT_EQ(player->dameTake, cheat ? 100000 : 0);
        const int before = hub->gameMoney();
        // The odd sum on top gives a balance that clearing the progress does not leave behind, so
        // any other amount after the press shows that the clearing ran.
        hub->SetGameMoney(before + 1234);
        screen->OnButton("UpBtn");
        EXPECT_EQ(hub->gameMoney() != before + 1234, cheat) << "the progress is cleared";
        // LeftBtn takes the win away, so the win has to be there first, and the expectation is the
        // reverse of the ones above.
        hub->SetIsWin(true);
        screen->OnButton("LeftBtn");
        EXPECT_EQ(hub->IsWin(), !cheat);
    }
}

TEST_F(BattleScreenTest, TheDebugBulletButtonSwitchesHitEffectsAndUnknownNamesDoNothing) {
    EXPECT_TRUE(screen->tatBullet);
    screen->OnButton("BtnOffBullet");
    EXPECT_FALSE(screen->tatBullet);
    screen->OnButton("NoSuchButton");
    const int magazine = gun->curBullet();
    // Passing the fire button's name to OnButton spends no round. Its press reaches the screen
    // through OnPress, as the template test below shows.
    screen->OnButton("FireBtn");
    EXPECT_EQ(gun->curBullet(), magazine);
    // Pins the length of the list: a new button name needs this number raised and an object of
    // that name in the template, which the template test looks for.
    EXPECT_EQ(MainUIEvent::ButtonNames().size(), 28u);
}

TEST_F(BattleScreenTest, TheMissionBarCatchesUpInABattleOfFewerThanFiveZombies) {
    PrepareBattle(kStillBattle);
    BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 2; }));
    // The screen found in SetUp dates from before this battle was prepared, so it is looked up
    // again.
    screen = MainUIEvent::instance();
    engine::GameObject* bar = engine::GameObject::Create("Mission");
    screen->missionProgress = bar->AddComponent<engine::UISlider>();
    screen->valueCurrentZombieDestroyed = 0.0f;
    Alive().front()->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    ASSERT_EQ(gameplay->currentZombieDestroyed(), 1);
    // The rate is the total over 5 a second: 0.4 kills a second for two zombies.
    Frames(32, kTick);
    // 32 frames are one second, so 0.4 of the one kill is shown. A frame adds 0.0125, so the
    // tolerance allows for about four frames.
    EXPECT_NEAR(screen->valueCurrentZombieDestroyed, 0.4f, 0.05f);
    // Three seconds in all would give 1.2 at this rate, so the value has to stop at the one kill.
    // The bar then shows 1 of 2 zombies, 0.5.
    Frames(64, kTick);
    EXPECT_FLOAT_EQ(screen->valueCurrentZombieDestroyed, 1.0f) << "and then it holds at the kills";
    EXPECT_FLOAT_EQ(screen->missionProgress->value(), 0.5f);
}

TEST_F(BattleScreenTest, TheTemplatesFireButtonHandsItsPressToTheScreen) {
    content::RegisterUiTemplates();
    engine::GameObject* placed = content::PlaceUi("Prefab/UI/MainUIEvent");
    ASSERT_NE(placed, nullptr);
    auto* templated = placed->GetComponent<MainUIEvent>();
    engine::Transform* fire = placed->transform().Find("FireBtn");
    ASSERT_NE(fire, nullptr);
    // The message goes to the child object while the flag is read from the screen component on the
    // root, so the test fails if the template does not connect the two.
    fire->gameObject().SendMessage("OnPress", true);
    EXPECT_TRUE(templated->isFireBtnHovered);
    fire->gameObject().SendMessage("OnPress", false);
    EXPECT_FALSE(templated->isFireBtnHovered);
    for (const std::string& name : MainUIEvent::ButtonNames()) {
        int found = 0;
        // Counts the objects of the placed tree by name: a button missing from the template gives
        // 0 and a doubled one 2, and both fail.
        for (engine::Transform* child : placed->GetComponentsInChildren<engine::Transform>(true)) {
            found += child->gameObject().name() == name ? 1 : 0;
        }
        EXPECT_EQ(found, 1) << name;
    }
}

TEST_F(BattleScreenTest, AimingAtZombiesTurnsTheViewAtTheNearestReleasedLiveHeadWithinTheScenesLimits) {
    // This battle replaces the one from SetUp, so the player is fetched again and initialised in
    // the same order: a frame first, then Init.
    PrepareBattle(kThreeWaveBattle);
    player = hub->player.Get();
    ASSERT_NE(player, nullptr);
    Frames(1);
    player->Init();
    BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return !Alive().empty(); }, 600)) << "a zombie walks";
    const Vector3 eye = player->mainCamera ? player->mainCamera->transform().position() : player->transform().position();
    ZombieBase* nearest = nullptr;
    for (ZombieBase* zombie : Alive()) {
        if (!nearest || Vector3::Distance(eye, zombie->transform().position()) <
                            Vector3::Distance(eye, nearest->transform().position())) {
            nearest = zombie;
        }
    }
    // A zombie made in advance waits, live, for its release: brought close beside the player,
    // it is still no target.
    ZombieBase* waiting = nullptr;
    for (const auto& zombie : pool()->zombiesSpawned) {
        if (zombie && !zombie->isStartedAction && !zombie->isDead()) {
            waiting = zombie.Get();
        }
    }
    ASSERT_NE(waiting, nullptr) << "a later wave's zombie waits";
    const Vector3 toWalker = nearest->transform().position() - eye;
    // Swapping x and z and negating one gives a ground direction at right angles to the walker:
    // (0, y, 4) becomes (1, 0, 0). The waiting zombie stands 1.5 units away on that side, so
    // aiming at it would give a yaw about 90 degrees off, unless the view limits cut it.
    const Vector3 aside = Vector3(toWalker.z, 0.0f, -toWalker.x).normalized();
    waiting->transform().SetPosition(Vector3(eye.x, 0.0f, eye.z) + aside * 1.5f);
    content::RegisterScriptVerbs();
    // The verbs are registered before the text is parsed. The first check, two frames on, falls
    // within the script's wait; the six frames after it are there to outlast the wait and reach
    // "aim off".
    engine::Script::Start(engine::Script::Parse("aim zombie\nwait 3\naim off\n"), false);
    Frames(2);
    const Vector3 head = nearest->headCollider ? nearest->headCollider->transform().position()
                                               : nearest->transform().position() + Vector3::up() * 1.6f;
    // Measured again after the frames, because the walker has moved and the view has turned since
    // the eye position above was taken.
    const Vector3 to = head - (player->mainCamera ? player->mainCamera->transform().position() : player->transform().position());
    // Taking x before z measures the yaw from the forward axis. atan2 gives -180 to 180, and
    // negative angles are moved up a full turn, so -90 becomes 270, before the clamp to the
    // player's limits.
    float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    yaw = yaw < 0.0f ? yaw + 360.0f : yaw;
    EXPECT_NEAR(player->rotationX, engine::Mathf::Clamp(yaw, player->minimumX, player->maximumX), 2.0f);
    EXPECT_NEAR(player->destinationRot.eulerAngles().y, player->rotationX, 0.01f);
    Frames(6);
    const float held = player->rotationX;
    // Zero is put in by hand: if aiming were still running, it would overwrite the value within
    // the next frames.
    player->rotationX = 0.0f;
    Frames(3);
    EXPECT_EQ(player->rotationX, 0.0f) << "no aiming after aim off (was " << held << ")";
    engine::Script::Reset();
}

}  // namespace
}  // namespace holdout::testing
