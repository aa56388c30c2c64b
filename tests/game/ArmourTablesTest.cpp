// The armour tables: armours by id and the upgrade levels, listed or derived from the loop row.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "HubStartFixture.h"
#include "TableText.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigUpgradeArmor.h"

using namespace holdout;
using tabletext::Lines;

namespace {

// Checks how armour values, prices and repair costs come out of the two armour tables. The upgrade
// table answers a listed level from its own row; for another level it starts from the row keyed by
// the count and adds the loop row, the one with level 0, once per level of distance. An armour
// record looks up the upgrade table in ConfigManager when it is called, so a table has to be in
// place there first. One fixture loads text straight into tables, the other provides whole tables
// and uses the hub's balances for the payment rules.
const std::string kUpgradeHeader = "level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice";

// Levels 1 to 20: valueArmor 10 x level, 20 % reduction, price 100 x level; the loop row, when
// given, sits among them as the rows of the shipped table may.
std::vector<std::string> Levels(const std::string& loopRow) {
    std::vector<std::string> lines = {kUpgradeHeader};
    for (int level = 1; level <= 20; ++level) {
        lines.push_back(std::to_string(level) + "\t1\t" + std::to_string(10 * level) + "\t20\t0\t" +
                        std::to_string(100 * level));
        if (level == 5 && !loopRow.empty()) {
            lines.push_back(loopRow);
        }
    }
    return lines;
}

class ArmourTablesTest : public enginetest::EngineTest {
protected:
    // Puts a new table into ConfigManager's slot, so no level derived earlier is carried over. The
    // reference holds until the slot is filled again or reset.
    ConfigUpgradeArmor& Upgrades(const std::string& loopRow) {
        auto& slot = ConfigManager::instance().configUpgradeArmor;
        slot = std::make_unique<ConfigUpgradeArmor>();
        slot->LoadFromString(Lines(Levels(loopRow)));
        return *slot;
    }
};

// Level 25 lies 5 past the last listed one, so it starts from level 20 and adds the loop row 5
// times: 200 + 35 = 235 armour and a price of 2000 + 250 = 2250.
TEST_F(ArmourTablesTest, LevelsPastTheListedOnesAddTheLoopRowPerLevel) {
    ConfigUpgradeArmor& table = Upgrades("0\t1\t7\t0\t0\t50");
    ASSERT_NE(table.loopRow(), nullptr);
    EXPECT_EQ(table.count(), 20) << "the loop row is not a level";
    const ConfigUpgradeArmorRecord* level25 = table.GetConfig(25);
    ASSERT_NE(level25, nullptr);
    EXPECT_EQ(level25->level, 25);
    EXPECT_EQ(level25->valueArmor, 200 + 5 * 7);
    EXPECT_EQ(level25->price, 2000 + 5 * 50);
    EXPECT_EQ(level25->percentReduce, 20);
    EXPECT_EQ(table.GetConfig(25), level25) << "derived once, then kept";
    EXPECT_EQ(table.GetConfig(3)->valueArmor, 30);
    EXPECT_TRUE(table.ContainsLevel(1000));
    EXPECT_EQ(table.GetMaxLevel(), INT_MAX);
}

// Level 23 would have 200 + 3 x 1073741824 = 3221225672 armour, past INT_MAX, and a price of 2000
// - 3000 = -1000. Both become INT_MAX.
TEST_F(ArmourTablesTest, DerivedSumsOutsideTheRangeBecomeTheLargestValue) {
    ConfigUpgradeArmor& table = Upgrades("0\t1\t1073741824\t0\t0\t-1000");
    EXPECT_EQ(table.GetConfig(23)->valueArmor, INT_MAX) << "past the 32-bit range";
    EXPECT_EQ(table.GetConfig(23)->price, INT_MAX) << "a negative price";
    EXPECT_EQ(table.GetConfig(0)->valueArmor, INT_MAX) << "below the listed levels, a negative sum";
    // Level 0 lies 20 below the last listed one, so the loop row counts -20 times: 2000 + 20 x
    // 1000 = 22000. Asking for level 0 gives this derived record, not the loop row itself.
    EXPECT_EQ(table.GetConfig(0)->price, 22000);
}

TEST_F(ArmourTablesTest, WithoutALoopRowADerivedLevelCopiesTheLastListedOne) {
    ConfigUpgradeArmor& table = Upgrades("");
    EXPECT_EQ(table.loopRow(), nullptr);
    const ConfigUpgradeArmorRecord* level30 = table.GetConfig(30);
    ASSERT_NE(level30, nullptr);
    // The copy carries the level asked for, while its armour and price stay those of level 20.
    EXPECT_EQ(level30->level, 30);
    EXPECT_EQ(level30->valueArmor, 200);
    EXPECT_EQ(level30->price, 2000);
}

TEST_F(ArmourTablesTest, ALevelWithoutTheRowToDeriveFromGivesNothing) {
    auto& slot = ConfigManager::instance().configUpgradeArmor;
    slot = std::make_unique<ConfigUpgradeArmor>();
    // Two rows numbered 1 and 3: the row keyed 2, the count, is missing.
    slot->LoadFromString(Lines({kUpgradeHeader, "1\t1\t10\t20\t0\t100", "3\t1\t30\t20\t0\t300", "0\t1\t5\t0\t0\t10"}));
    // With a count of 2 the base for level 5 is the row keyed 2. As there is none, the answer is
    // null, while level 3 is still found by its own key.
    EXPECT_EQ(slot->GetConfig(5), nullptr);
    EXPECT_EQ(slot->GetConfig(3)->valueArmor, 30);

    ConfigUpgradeArmor loopOnly;
    loopOnly.LoadFromString(Lines({kUpgradeHeader, "0\t1\t5\t0\t0\t10"}));
    EXPECT_EQ(loopOnly.count(), 0);
    EXPECT_EQ(loopOnly.GetConfig(1), nullptr);
}

TEST_F(ArmourTablesTest, AnArmoursTotalIsItsBasePlusItsLevelsUpgrade) {
    Upgrades("0\t1\t7\t0\t0\t50");
    ConfigPlayerArmor armours;
    armours.LoadFromString(Lines({"ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade",
                                  "1\tKevlar Vest\t0\t2\t100\tArmor_Kevlar\t1", "2\tPlate\t0\t2\t250\tArmor_Plate\t1"}));
    const ConfigPlayerArmorRecord* vest = armours.GetConfigPlayerRecordByID(1);
    ASSERT_NE(vest, nullptr);
    EXPECT_EQ(vest->GetTotalArmor(3), 130);
    EXPECT_EQ(vest->GetTotalArmor(22), 100 + 200 + 2 * 7);
    EXPECT_EQ(vest->GetInfoUpgradeArmor(4)->price, 400);
    EXPECT_EQ(vest->GetMaxLevelUpgrade(), INT_MAX);
    EXPECT_EQ(armours.GetConfigPlayerRecordByID(9), nullptr);
    EXPECT_EQ(armours.GetAllConfigRecord().size(), 2u);

    // The same record is asked again once the table is gone, which shows that the total is looked
    // up at each call and not stored.
    ConfigManager::instance().configUpgradeArmor.reset();
    EXPECT_EQ(vest->GetTotalArmor(3), 100) << "without upgrade rows the base alone";
}

// The hub's balances pay for upgrades.
class ArmourPaymentTest : public holdout::testing::HubStartTest {
protected:
    // Each listed level has its own price type: 0 is paid in cash, 1 in gold, and 2 in neither.
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        holdout::testing::ProvideTable("Config/AllItem/ConfigUpgradeArmor",
                              {kUpgradeHeader, "1\t1\t0\t20\t0\t500", "2\t1\t20\t20\t1\t30", "3\t1\t40\t20\t2\t10",
                               "0\t1\t20\t0\t0\t100"});
        holdout::testing::ProvideTable("Config/AllItem/ConfigPlayerArmor", {"ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade",
                                                                   "1\tKevlar Vest\t0\t2\t100\tArmor_Kevlar\t1"});
    }

    // Init comes before the lookup, and the result is dereferenced unchecked, so the armour with
    // ID 1 must stay in the provided table.
    const ConfigPlayerArmorRecord& Vest() {
        ConfigManager::instance().Init();
        return *ConfigManager::instance().configPlayerArmor->GetConfigPlayerRecordByID(1);
    }
};

TEST_F(ArmourPaymentTest, AnUpgradeIsPayableOnlyInItsRowsCurrency) {
    const ConfigPlayerArmorRecord& vest = Vest();
    hub->SetGameMoney(499);
    hub->SetPayMoney(30);
    EXPECT_FALSE(vest.CanUpgrade(1)) << "500 cash";
    hub->SetGameMoney(500);
    EXPECT_TRUE(vest.CanUpgrade(1));
    EXPECT_TRUE(vest.CanUpgrade(2)) << "30 gold";
    hub->SetPayMoney(29);
    EXPECT_FALSE(vest.CanUpgrade(2));
    // Both balances are now far above the price of 10, so only the price type can cause the
    // refusal.
    hub->SetPayMoney(1000);
    hub->SetGameMoney(1000);
    EXPECT_FALSE(vest.CanUpgrade(3)) << "a price type that names neither currency";
    EXPECT_FALSE(vest.CanUpgrade(INT_MAX)) << "the last level";
}

TEST_F(ArmourPaymentTest, ARepairCostsTheRepairRateForEveryPointMissing) {
    const ConfigPlayerArmorRecord& vest = Vest();
    EXPECT_EQ(vest.GetTotalArmor(3), 140);
    // With 90 of 140 points left, 50 are missing, and at 50 each the repair costs 2500. At full
    // armour nothing is missing and the cost is 0.
    EXPECT_EQ(vest.GoldRepair(90, 3), 50 * 50);
    EXPECT_EQ(vest.GoldRepair(140, 3), 0);
}

}  // namespace
