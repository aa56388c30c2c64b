// A weapon's heat display on a fixed clock: the bar, its colour and damage text, the price of
// cooling at once and what paying it does, the damage factors fixed at a battle's start, and
// the battle bar of the current weapon.

#include <gtest/gtest.h>

#include <string>

#include "HubStartFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/framework/OverHeatView.h"
#include "game/core/framework/KvUtil.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/screens/DialogNotEnough.h"

namespace holdout::testing {
namespace {

// Checks weapon heat from its stored form to the two displays that show it. The hub keeps, as
// text, the second at which a weapon will be cool, and the heat is the time left divided by the
// row's cooling time. The list view takes it through SetData, counts it down and sells immediate
// cooling through the message box. The battle bar works from a reading made by GetDataIngame,
// which has to come before RefreshInGame and the damage factors. A fixed clock keeps the seconds
// exact.
constexpr int kGun = 1;
// This weapon has the same row as kGun and differs only in having no heat stored.
constexpr int kCoolGun = 2;
// Its row has a cooling time of 0, which marks a weapon that cannot heat.
constexpr int kNeverHeats = 3;

// A level-1 row: 200 bullets heat it fully, 600 s cool it, 1000 cool it at once.
std::string HeatRow(int id, int secondsToCool) {
    // The last cell lists the stages as heat limit and damage left, both in percent. Half heat
    // lies above 30 and within 60, so 75 percent of the damage remains and the display reads "-25%
    // DMG".
    return std::to_string(id) + "\t1\t1\t30\t8\t0\t2\t260\t4\t0.03\t1\t5\t0\t1\t30\t8\t2:0:8;\t40\t2\t90\t110\tfalse\t1\t" +
           "false\t0.02\t0\t0\t0\t0\t1\t14\t2\t12\t200\t1000\t" + std::to_string(secondsToCool) +
           "\t30:100;60:75;90:50;100:25";
}

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Alpha is not compared, so a difference in transparency goes unnoticed here.
void ExpectColour(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
}

class OverHeatDisplayTest : public HubStartTest {
protected:
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        // The cells of HeatRow are matched to this header by order, so a column added here needs a
        // cell at the same place there.
        ProvideTable(
            "Config/AllItem/ConfigUpgradeWeapon",
            {"idItem\tlevel\tlockUpByRank\tdamage\tclipSize\tprice\tpriceType\tfireRate\tradius\tradiusCast\tgunType\t"
             "gunEffect\tangle\tbulletCount\tdame_taken\tfatalPercent\tprogressShow\tammoPrice\tammoPriceType\t"
             "alphaUpRadius\talphaDownRadius\tcanHoldBtnToFire\tpenetrateLimit\tarmorPiercing\ttrailSize\t"
             "ragdollDistance\tragdollForce\ttypeTarget\tspriteCenter\tspriteUp\tupLocalY\tspriteUpRight\t"
             "upRightLocalY\tSoLuongDanTangOH100\tGiaSuaSungOH100\tThoiGianNguoiOH100\tDamageDesOH",
             HeatRow(kGun, 600), HeatRow(kCoolGun, 600), HeatRow(kNeverHeats, 0)});
        // This table gets a header and no rows, so the weapon values come from the table above.
        ProvideTable("Config/AllItem/ConfigUpgradeWeaponLoopInfi",
                     {"idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuongDanTangOH100\t"
                      "GiaSuaSungOH100"});
    }

    void SetUp() override {
        HubStartTest::SetUp();
        // The clock is pinned to the present before anything reads it. On the running clock a slow
        // test could lose a second between storing the heat and checking it.
        engine::Clock::SetFixed(engine::Clock::UtcNowTicks());
        Frames(1);
        box = KvMessageBox::instance();
        view = content::BuildOverHeatListView(content::InterfaceRoot(), "OverHeatView", {0, 0, 0});
        // The new view gets a frame to start in before a test hands it data.
        Frames(1);
    }

    static int64_t Now() { return KvUtil::GetNumberOfSecondsFromMilestone(); }
    // Stores the moment of being cool, not a duration. A negative number of seconds gives a moment
    // already past, which means a weapon that has cooled by itself.
    void HotFor(int idGun, int64_t seconds) {
        hub->userData.inventoryOverHeat.Set(idGun, std::to_string(Now() + seconds));
    }
    // Reads through the found entry without a check, so the weapon must have stored heat.
    int64_t SecondsLeft(int idGun) { return std::stoll(*hub->userData.inventoryOverHeat.Find(idGun)) - Now(); }
    // The cooling button is hidden by turning it, not by switching it off: at 90 degrees around y
    // it stands edge-on, at 0 it faces the player.
    float Angle() { return view->goCD->transform().localEulerAngles().y; }

    KvMessageBox* box = nullptr;
    OverHeatUIControl* view = nullptr;
};

TEST_F(OverHeatDisplayTest, TheBarPriceAndDamageFollowTheHeatLeft) {
    // The price follows tenths of the full 1000. With 300 of 600 seconds left the heat is 50
    // percent and the next tenth up costs 600, while full heat stays at 1000. At exactly 30
    // percent the price already moves on to 400, but the damage still belongs to the lowest stage,
    // so nothing is lost and the button stays hidden.
    const struct {
        int64_t secondsLeft;
        int price;
        float bar;
        engine::Color colour;
        const char* reduction;
    } cases[] = {
        {300, 600, 0.5f, kYellow, "-25% DMG"},
        // Exactly 30 %: the next step's price.
        {180, 400, 0.3f, kGreen, ""},
        {570, 1000, 0.95f, kRed, "-75% DMG"},
        {600, 1000, 1.0f, kRed, "-75% DMG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        HotFor(kGun, c.secondsLeft);
        view->SetData(kGun);
        EXPECT_EQ(view->coolDownPrice, c.price);
        EXPECT_EQ(view->priceCD->text(), KvUtil::GetStringFormatNum(c.price));
        EXPECT_EQ(view->timeLB->text(), KvUtil::TimeToString(static_cast<int>(c.secondsLeft)));
        EXPECT_FLOAT_EQ(view->progressOH->transform().localScale().x, c.bar);
        // The bar and its effect are two sprites scaled alike, and they must not drift apart.
        EXPECT_FLOAT_EQ(view->progressOHEff->transform().localScale().x, c.bar);
        ExpectColour(view->progressOH->color(), c.colour);
        ExpectColour(view->backBtnCoolDown->color(), c.colour);
        EXPECT_EQ(view->lbPercentDecr->text(), c.reduction);
        EXPECT_FLOAT_EQ(Angle(), c.reduction[0] ? 0.0f : 90.0f) << "the button only shows while damage is lost";
    }
}

TEST_F(OverHeatDisplayTest, ACoolWeaponShowsNoHeatAndHidesTheButton) {
    // Nothing was ever stored for this weapon, so the view has to cope with a missing entry and
    // must not start a countdown.
    view->SetData(kCoolGun);
    EXPECT_FLOAT_EQ(view->progressOH->transform().localScale().x, 0.0f);
    EXPECT_EQ(view->lbPercentDecr->text(), "");
    EXPECT_EQ(view->timeLB->text(), "");
    EXPECT_FLOAT_EQ(Angle(), 90.0f);
    EXPECT_FALSE(view->isUpdateUI);

    // A row that cannot heat shows an empty bar and no countdown, whatever is stored, also
    // where a hot weapon was shown.
    HotFor(kGun, 300);
    view->SetData(kGun);
    HotFor(kNeverHeats, 300);
    view->SetData(kNeverHeats);
    // The view holds no record for a weapon that cannot heat.
    EXPECT_EQ(view->upgradeWeaponRecord, nullptr);
    EXPECT_FLOAT_EQ(view->progressOH->transform().localScale().x, 0.0f);
    EXPECT_EQ(view->lbPercentDecr->text(), "");
    EXPECT_EQ(view->timeLB->text(), "");
    EXPECT_FLOAT_EQ(Angle(), 90.0f);
    EXPECT_FALSE(view->isUpdateUI);
}

TEST_F(OverHeatDisplayTest, TheCountdownStepsEverySecondAndStopsWhenCool) {
    HotFor(kGun, 2);
    view->SetData(kGun);
    EXPECT_TRUE(view->isUpdateUI);
    // Seventy frames take the view past the first second but not the second one, and another
    // seventy take it past both. The extra frames keep the check clear of the exact moment of the
    // step.
    Frames(70);
    EXPECT_EQ(view->timeRemainCoolDown, 1);
    EXPECT_EQ(view->timeLB->text(), KvUtil::TimeToString(1));
    Frames(70);
    EXPECT_EQ(view->timeRemainCoolDown, 0);
    EXPECT_EQ(view->timeLB->text(), "");
    // The update flag goes off at zero, which ends the countdown.
    EXPECT_FALSE(view->isUpdateUI);
}

TEST_F(OverHeatDisplayTest, PayingTheShownPriceCoolsTheWeaponAtOnce) {
    HotFor(kGun, 300);
    hub->SetGameMoney(1000);
    view->SetData(kGun);
    // The click only asks. Money and heat change when yes is pressed, and that action also hides
    // the box.
    view->OnCoolDownGunClick();
    EXPECT_EQ(box->type, KvMessageType::QuestionBuyWithPrice);
    EXPECT_EQ(box->title, KvUtil::GetString(std::string("Notice")));
    EXPECT_EQ(box->priceLBQuestion->text(), "600");
    box->OnBtnYes();
    EXPECT_FALSE(box->isShowing);
    // Half heat costs 600, so 400 of the 1000 remain. The stored entry is not removed but set to
    // the present second, which leaves 0 seconds.
    EXPECT_EQ(hub->gameMoney(), 400);
    EXPECT_EQ(SecondsLeft(kGun), 0);
    int damage = 0;
    // The call returns the heat level and writes the remaining damage in percent to its second
    // argument. A cool weapon gives 0 and 100.
    EXPECT_EQ(hub->GetOverHeatLevel(kGun, damage), 0);
    EXPECT_EQ(damage, 100);
    EXPECT_EQ(view->lbPercentDecr->text(), "") << "redrawn cool";
    EXPECT_FLOAT_EQ(view->progressOH->transform().localScale().x, 0.0f);
}

TEST_F(OverHeatDisplayTest, CoolingChargesNothingWithoutEnoughCashOrHeatLeft) {
    // The price at 300 seconds is 600, so 599 is the closest amount that falls short. The other
    // cases have enough cash but no heat left, and they must neither charge nor open the dialog
    // about missing money.
    const struct {
        const char* what;
        bool stored;
        int64_t secondsLeft;
        int64_t waitBeforeYes;
        int cash;
        bool notEnoughShown;
    } cases[] = {
        {"short of cash", true, 300, 0, 599, true},
        {"cooled by itself", true, -10, 0, 1000, false},
        {"cooled while asked", true, 300, 400, 1000, false},
        {"never fired", false, 0, 0, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hub->userData.inventoryOverHeat.Remove(kGun);
        if (c.stored) {
            HotFor(kGun, c.secondsLeft);
        }
        const std::string* before = hub->userData.inventoryOverHeat.Find(kGun);
        // The text is copied because the pointer leads into the stored data, which pressing yes
        // could change.
        const std::string storedBefore = before ? *before : "";
        hub->SetGameMoney(c.cash);
        view->SetData(kGun);
        view->OnCoolDownGunClick();
        // Time passes between the question and the answer. In the third case 400 seconds go by on
        // a weapon with 300 left, so the heat has to be looked at again when yes is pressed.
        engine::Clock::Advance(static_cast<double>(c.waitBeforeYes));
        box->OnBtnYes();
        EXPECT_EQ(hub->gameMoney(), c.cash);
        const std::string* after = hub->userData.inventoryOverHeat.Find(kGun);
        // A weapon that was never fired must not gain an entry through the attempt.
        EXPECT_EQ(after != nullptr, c.stored);
        EXPECT_EQ(after ? *after : "", storedBefore) << "the weapon keeps its heat";
        GuiManager* gui = GuiManager::instance();
        EXPECT_EQ(gui->IsShowing(DialogNotEnough::controllerName), c.notEnoughShown);
        // The dialog is closed so that the next case does not find it still showing.
        gui->Hide(DialogNotEnough::controllerName);
    }
}

TEST_F(OverHeatDisplayTest, ABattlesDamageFactorsAreFixedAtItsStart) {
    OverHeatUIControl* bar = content::BuildOverHeatBattleBar(content::InterfaceRoot(), "BattleHeat", {0, -200, 0}, 170);
    hub->userData.equipedItems.Clear();
    hub->userData.equipedItems.Set(0, kGun);
    hub->userData.equipedItems.Set(1, kCoolGun);
    HotFor(kGun, 300);
    bar->GetDataIngame();
    // Half heat leaves 75 percent of the damage, given here as a factor of 0.75. A weapon that is
    // cool or was not equipped at the reading gets 1.
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(kGun), 0.75f);
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(kCoolGun), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(99), 1.0f) << "not equipped at the start";
    HotFor(kNeverHeats, 600);
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(kNeverHeats), 1.0f) << "not equipped at the start";

    bar->RefreshInGame(kGun);
    EXPECT_FLOAT_EQ(bar->myProgress->value(), 0.5f);
    ExpectColour(bar->myProgress->foreground()->color(), kYellow);
    EXPECT_EQ(bar->lbPercentDecr->text(), "-25% DMG");

    // The weapon is made cool after the reading. Its factor stays at 0.75 until GetDataIngame runs
    // again, so a battle does not change its damage half way.
    hub->userData.inventoryOverHeat.Set(kGun, std::to_string(Now()));
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(kGun), 0.75f) << "fixed for the battle";
    bar->GetDataIngame();
    EXPECT_FLOAT_EQ(bar->GetPercentDamageIngame(kGun), 1.0f) << "the next battle reads it afresh";
    bar->RefreshInGame(kGun);
    EXPECT_EQ(bar->lbPercentDecr->text(), "");
}

// Adds a battle bar and three equipped weapons to the display fixture. The shot counts are shared
// static data, so they are cleared before each test and again after it, or the shots of one test
// would reach the next.
class OverHeatBattleBarTest : public OverHeatDisplayTest {
protected:
    void SetUp() override {
        OverHeatDisplayTest::SetUp();
        ControlResult::dicBulShtCo->clear();
        bar = content::BuildOverHeatBattleBar(content::InterfaceRoot(), "BattleHeat", {0, -200, 0}, 170);
        hub->userData.equipedItems.Clear();
        hub->userData.equipedItems.Set(0, kGun);
        hub->userData.equipedItems.Set(1, kCoolGun);
        // The weapon that cannot heat is equipped here, so the reading at the start does cover it.
        hub->userData.equipedItems.Set(2, kNeverHeats);
        Frames(1);
    }
    void TearDown() override {
        ControlResult::dicBulShtCo->clear();
        OverHeatDisplayTest::TearDown();
    }
    void ExpectBar(float fill, const engine::Color& colour, const std::string& reduction) {
        EXPECT_FLOAT_EQ(bar->myProgress->value(), fill);
        ExpectColour(bar->myProgress->foreground()->color(), colour);
        EXPECT_EQ(bar->lbPercentDecr->text(), reduction);
    }

    OverHeatUIControl* bar = nullptr;
};

TEST_F(OverHeatBattleBarTest, TheBarShowsTheCurrentWeaponsHeatAsTheBattleBegan) {
    // Stages at 30, 60, 90 and 100 %; 200 bullets heat fully, 600 s cool.
    HotFor(kGun, 300);
    HotFor(kNeverHeats, 300);
    bar->GetDataIngame();
    // The first weapon returns at the end. By then four rounds of 60 seconds have passed and a
    // live reading would show 60 of 600 seconds, a tenth of the bar in green. The bar must still
    // show half in yellow.
    const struct {
        int idGun;
        float fill;
        engine::Color colour;
        const char* reduction;
    } weapons[] = {
        {kGun, 0.5f, kYellow, "-25% DMG"},
        {kCoolGun, 0.0f, kGreen, ""},
        // A row that cannot heat shows nothing, whatever is stored.
        {kNeverHeats, 0.0f, kGreen, ""},
        {99, 0.0f, kGreen, ""},
        {kGun, 0.5f, kYellow, "-25% DMG"},
    };
    for (const auto& weapon : weapons) {
        SCOPED_TRACE(weapon.idGun);
        // Changing to a weapon redraws the bar from the values read at the start. One that was not
        // equipped then, such as 99, shows empty.
        bar->RefreshInGame(weapon.idGun);
        ExpectBar(weapon.fill, weapon.colour, weapon.reduction);
        // Neither the shots fired nor the time passed move it before the next weapon change.
        ControlResult::dicBulShtCo.get()[weapon.idGun] += 100;
        engine::Clock::Advance(60.0);
        Frames(2);
        ExpectBar(weapon.fill, weapon.colour, weapon.reduction);
    }
}

TEST_F(OverHeatBattleBarTest, TheBarKeepsItsWeaponWhenShownAgainOrResumed) {
    HotFor(kGun, 300);
    bar->GetDataIngame();
    bar->RefreshInGame(kGun);
    // RefreshInGame is not called again after this, so the bar itself has to remember its weapon
    // and values while it is switched off and on.
    bar->gameObject().SetActive(false);
    Frames(1);
    bar->gameObject().SetActive(true);
    Frames(1);
    ExpectBar(0.5f, kYellow, "-25% DMG");
    // Pausing and resuming are simulated by calling the handler with true and then false. The
    // frame afterwards gives any redraw the chance to spoil the bar before it is checked.
    bar->OnApplicationPause(true);
    bar->OnApplicationPause(false);
    Frames(1);
    ExpectBar(0.5f, kYellow, "-25% DMG");
}

}  // namespace
}  // namespace holdout::testing
