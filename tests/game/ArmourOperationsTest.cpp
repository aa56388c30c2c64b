// The worn armour on the hub: its grant at a level, the repair and upgrade prices and their
// currencies, the gauge, and the questions and refusals before a repair or an upgrade.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "HubStartFixture.h"
#include "engine/platform/Platform.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/screens/DialogNotEnough.h"

namespace holdout::testing {
namespace {

// The vest is the first row of the armour table, which makes it the one granted, although Plate
// has the lower id 3.
constexpr int kVest = 7;
// The rag has no points of its own, so at level 5, which adds 0, its total is 0.
constexpr int kRag = 9;

// The tests set the armour and the money directly, call the hub's operation, and then answer or
// inspect the shared message box. The counter of ArmorItemChange tells whether the hub announced a
// change.
class ArmourOperationsTest : public HubStartTest {
protected:
    // A row's valueArmor counts at that level, while its price is what leaving the level costs:
    // from level 3 to 4 the price is 400, and the total goes from 170 to 190. Price type 0 is
    // cash, 1 is gold, and 2 is neither.
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        // Totals of the vest (100 points of its own): 150, 160, 170, 190 at levels 1 to 4.
        ProvideTable("Config/AllItem/ConfigUpgradeArmor",
                     {"level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice", "1\t1\t50\t20\t0\t500",
                      "2\t1\t60\t20\t1\t30", "3\t1\t70\t20\t0\t400", "4\t1\t90\t20\t2\t10", "5\t1\t0\t20\t0\t100",
                      "0\t1\t10\t0\t0\t100"});
        // Listed first in the table, though not the lowest id.
        ProvideTable("Config/AllItem/ConfigPlayerArmor",
                     {"ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade", "7\tVest\t0\t2\t100\tArmor_Vest\t1",
                      "3\tPlate\t0\t2\t250\tArmor_Plate\t1", "9\tRag\t0\t2\t0\tArmor_Rag\t1"});
    }

    void SetUp() override {
        HubStartTest::SetUp();
        Frames(1);
        box = KvMessageBox::instance();
        hub->ArmorItemChange.Add(this, [this] { ++changes; });
    }

    void TearDown() override {
        // The handler captures the fixture, so it is removed before the base tears down the hub.
        hub->ArmorItemChange.Remove(this);
        HubStartTest::TearDown();
    }

    // This writes to the user data without going through the hub, so ArmorItemChange is not raised
    // and the counter stays as it was. The durability is taken as given, without a check against
    // the total.
    void Wear(int id, int level, int durability) {
        hub->userData.armor.Set(id, InfoArmor{level, durability});
        hub->userData.curArmor = id;
    }
    // The worn id must be owned, since the result of Find is dereferenced unchecked. Tests that
    // wear id 42 therefore look up the vest instead.
    const InfoArmor& Worn() { return *hub->userData.armor.Find(hub->userData.curArmor); }

    // The box shows that kind and that text of the language table.
    void ExpectBox(KvMessageType type, int title, int text) {
        EXPECT_TRUE(box->isShowing);
        EXPECT_EQ(box->type, type);
        EXPECT_EQ(box->title, KvUtil::GetString(title));
        EXPECT_EQ(box->caption, KvUtil::GetString(text));
    }

    KvMessageBox* box = nullptr;
    int changes = 0;
};

TEST_F(ArmourOperationsTest, TheFirstArmourComesWithTheLevelAndOnlyOnce) {
    hub->SetLevel(DataPlayerDefault::Default_LevelGetArmor - 1);
    EXPECT_EQ(hub->userData.armor.Count(), 0);
    EXPECT_EQ(changes, 0);

    hub->SetLevel(DataPlayerDefault::Default_LevelGetArmor);
    ASSERT_EQ(hub->userData.armor.Count(), 1);
    EXPECT_EQ(hub->userData.curArmor, kVest) << "the first row of the table";
    // The armour arrives full at level 1: 100 points of its own and 50 from the level.
    EXPECT_EQ(Worn(), (InfoArmor{1, 150}));
    EXPECT_EQ(changes, 1);

    // The durability is lowered so that a second grant would show itself as a refill to 150.
    hub->userData.armor.Find(kVest)->durability = 20;
    hub->SetLevel(DataPlayerDefault::Default_LevelGetArmor + 1);
    EXPECT_EQ(hub->userData.armor.Count(), 1);
    EXPECT_EQ(Worn().durability, 20) << "an owned armour is not granted again";
    EXPECT_EQ(changes, 1);
}

TEST_F(ArmourOperationsTest, TheGaugeGoesFromRedWhenEmptyToWhiteWhenFull) {
    const struct {
        int id;
        int level;
        int durability;
        // The bytes are red, green, blue and alpha. Red stays at FF while green and blue follow
        // the share that is left: 75 of 150 gives 127.5, cut to 127, which is 7F.
        uint32_t colour;
        const char* text;
    } cases[] = {
        {kVest, 1, 0, 0xFF0000FFu, "0/150"},
        {kVest, 1, 150, 0xFFFFFFFFu, "150/150"},
        {kVest, 1, 75, 0xFF7F7FFFu, "75/150"},
        // A total of 0 has nothing to lose.
        {kRag, 5, 0, 0xFFFFFFFFu, "0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Wear(c.id, c.level, c.durability);
        std::string text = "old";
        // The colour comes back as a signed number, in which opaque white equals -1. That is also
        // the answer when no armour is worn, so a caller has to tell the two apart by the text:
        // "0/0" against an empty one.
        EXPECT_EQ(static_cast<uint32_t>(hub->GetColorArmor(text)), c.colour);
        EXPECT_EQ(text, c.text);
    }
    hub->userData.curArmor = 42;
    std::string text = "old";
    EXPECT_EQ(hub->GetColorArmor(text), -1) << "none worn";
    EXPECT_EQ(text, "");
}

TEST_F(ArmourOperationsTest, PricesAndTheirCurrencyComeFromTheWornArmoursLevel) {
    const struct {
        // The repair price is the missing points times the rate. Level 1 at 100 of 150 lacks 50,
        // and level 3 at 0 lacks all 170.
        int level;
        int durability;
        int repair;
        int upgrade;
        PriceType kind;
    } cases[] = {
        {1, 100, 50 * DataPlayerDefault::GOLD_REPAIR_ARMOR, 500, PriceType::PriceTypeGame},
        {1, 150, 0, 500, PriceType::PriceTypeGame},
        {2, 160, 0, 30, PriceType::PriceTypePay},
        {3, 0, 170 * DataPlayerDefault::GOLD_REPAIR_ARMOR, 400, PriceType::PriceTypeGame},
        // Neither currency: still reported as gold.
        {4, 190, 0, 10, PriceType::PriceTypePay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Wear(kVest, c.level, c.durability);
        EXPECT_EQ(hub->GetCurArmorPriceRepair(), c.repair);
        // The kind starts with a value that differs from the expected one, here and after the
        // loop, so a call that leaves it untouched fails the test.
        PriceType kind = PriceType::Unknown;
        EXPECT_EQ(hub->GetCurArmorPriceUpgrade(kind), c.upgrade);
        EXPECT_EQ(kind, c.kind);
    }
    hub->userData.curArmor = 42;
    PriceType kind = PriceType::PriceTypeGame;
    EXPECT_EQ(hub->GetCurArmorPriceUpgrade(kind), 0);
    EXPECT_EQ(kind, PriceType::Unknown);
    EXPECT_EQ(hub->GetCurArmorPriceRepair(), 0);
}

TEST_F(ArmourOperationsTest, ARepairIsAskedOnlyWhenNeededAndAffordable) {
    const int price = 50 * DataPlayerDefault::GOLD_REPAIR_ARMOR;
    const struct {
        const char* what;
        int durability;
        int cash;
        KvMessageType type;
        int title;
        int text;
    } cases[] = {
        {"worn and affordable", 100, price, KvMessageType::Question, 3005, 3013},
        {"full", 150, price, KvMessageType::Information, 3009, 3011},
        {"short of cash", 100, price - 1, KvMessageType::Information, 3009, 3012},
    };
    // The last case is one coin short, which pins the comparison: exactly the price is enough. The
    // box is hidden after each case so that the next one has to open it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(kVest, 1, c.durability);
        hub->SetGameMoney(c.cash);
        hub->RepairCurrentArmor();
        ExpectBox(c.type, c.title, c.text);
        EXPECT_EQ(Worn().durability, c.durability) << "nothing changes before the yes";
        EXPECT_EQ(hub->gameMoney(), c.cash);
        box->Hide();
    }
}

TEST_F(ArmourOperationsTest, YesToTheRepairFillsTheArmourForItsPrice) {
    // The recorder is put in place before the repair, so that the event sent by the yes can be
    // read back.
    auto& analytics = engine::Platform::Use<engine::RecordingAnalytics>();
    Wear(kVest, 1, 100);
    hub->SetGameMoney(10000);
    hub->RepairCurrentArmor();
    box->OnBtnYes();
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(Worn(), (InfoArmor{1, 150}));
    EXPECT_EQ(hub->gameMoney(), 10000 - 50 * DataPlayerDefault::GOLD_REPAIR_ARMOR);
    EXPECT_EQ(changes, 1);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().first, "ArmorRepaired");
    // The event reports the durability before the repair, as text, and not the refilled 150.
    EXPECT_EQ(analytics.events.back().second["LastDurability"], "100");

    // Asked again, then the cash goes elsewhere before the yes.
    Wear(kVest, 1, 100);
    hub->RepairCurrentArmor();
    // The price was covered when the question was asked, so the yes has to check the cash again.
    // Without that check the repair would go through with 10 left.
    hub->SetGameMoney(10);
    box->OnBtnYes();
    EXPECT_EQ(Worn().durability, 100);
    EXPECT_EQ(hub->gameMoney(), 10);
}

TEST_F(ArmourOperationsTest, AnUpgradePaysItsLevelsPriceAndRefillsAtTheNextLevel) {
    const struct {
        // Level 3 costs 400 in cash, so 1000 becomes 600. Level 2 costs 30 in gold, so the cash
        // stays at 1000. The armour starts at 0, and the new durability is the whole total of the
        // next level, 190 or 170.
        int level;
        int cash;
        int gold;
        int cashAfter;
        int goldAfter;
        int total;
    } cases[] = {
        {3, 1000, 0, 600, 0, 190},
        {2, 1000, 30, 1000, 0, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Wear(kVest, c.level, 0);
        hub->SetGameMoney(c.cash);
        hub->SetPayMoney(c.gold);
        hub->UpgradeCurrentArmor();
        ExpectBox(KvMessageType::Question, 3005, 3007);
        box->OnBtnYes();
        EXPECT_FALSE(box->isShowing);
        EXPECT_EQ(Worn(), (InfoArmor{c.level + 1, c.total}));
        EXPECT_EQ(hub->gameMoney(), c.cashAfter);
        EXPECT_EQ(hub->payMoney(), c.goldAfter);
    }
}

TEST_F(ArmourOperationsTest, AnUpgradeIsRefusedWithTheReason) {
    const struct {
        // The purse holds 499 in cash, one less than level 1 costs, and plenty of gold. Level 4 is
        // refused all the same, although its price is reported as gold, because its type matches
        // neither currency. INT_MAX has no next level, and adding one to it would overflow. With
        // nothing worn the text is the same as for missing cash.
        const char* what;
        int id;
        int level;
        int text;
    } cases[] = {
        {"short of cash", kVest, 1, 3012},
        {"a price in neither currency", kVest, 4, 3012},
        {"the last level", kVest, INT_MAX, 3010},
        {"none worn", 42, 1, 3012},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(kVest, c.level, 3);
        // The id is replaced after Wear, so the vest stays owned in the last case too and the
        // lookup below finds it.
        hub->userData.curArmor = c.id;
        hub->SetGameMoney(499);
        hub->SetPayMoney(1000);
        hub->UpgradeCurrentArmor();
        ExpectBox(KvMessageType::Information, 3009, c.text);
        EXPECT_EQ(hub->userData.armor.Find(kVest)->level, c.level);
        box->Hide();
    }
}

TEST_F(ArmourOperationsTest, AnUpgradeConfirmedAfterTheCashWasSpentChangesNothing) {
    Wear(kVest, 3, 5);
    hub->SetGameMoney(1000);
    hub->UpgradeCurrentArmor();
    // 399 is one less than the price of level 3, so the check at the yes fails where the one at
    // the question passed. The refusal then opens the dialog for missing money and leaves level,
    // durability and cash alone.
    hub->SetGameMoney(399);
    box->OnBtnYes();
    EXPECT_EQ(Worn(), (InfoArmor{3, 5}));
    EXPECT_EQ(hub->gameMoney(), 399);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(GuiManager::instance()->IsShowing(DialogNotEnough::controllerName));
}

}  // namespace
}  // namespace holdout::testing
