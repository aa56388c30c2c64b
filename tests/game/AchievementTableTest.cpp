// The achievement table: lookups, chains of tiers, repeating rows, and the rules the shipped
// rows keep.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/quests/AchievementType.h"

using namespace holdout;

namespace {

// Tab-separated columns in the order the row literals below follow. A row leaves IdObject and
// IdObjectName empty, so three tabs stand between its _counter and its rewardGold.
const char* const kHeader =
    "achievementId\tnameId\tdescId\tobjectiveType\t_counter\tIdObject\tIdObjectName\trewardGold\ticonName\tskull\t"
    "isFeedFB\tfeedFBPayMoney\tloop\n";

// Holds a table of seven rows in three kinds. File order and id order agree for kind 1 (1, 2, 3)
// and differ for kind 5 (7, 5, 6), which lets the tests tell the two apart.
class AchievementTableTest : public enginetest::EngineTest {
protected:
    // The preferences are opened in memory before the player's data is reached through KvSystem.
    // The player pointer is borrowed from that instance and is not a copy, so what a test writes
    // through it is what the table's lookups see.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        player = &KvSystem::instance()->userData;
        // Kills: 10, 50, then 100 repeating by 50; head shots listed out of id order.
        table.LoadFromString(std::string(kHeader) +
                             "1\t1\t2\t1\t10\t\t\t5\ti\t1\t\t\t0\n"
                             "7\t3\t4\t5\t30\t\t\t5\ti\t1\t\t\t0\n"
                             "2\t1\t2\t1\t50\t\t\t5\ti\t2\t\t\t0\n"
                             "5\t3\t4\t5\t40\t\t\t5\ti\t2\t\t\t0\n"
                             "3\t1\t2\t1\t100\t\t\t5\ti\t3\t\t\t50\n"
                             "6\t3\t4\t5\t50\t\t\t5\ti\t3\t\t\t0\n"
                             "9\t5\t6\t9\t0\t\t\t5\ti\t1\t\t\t2\n");
    }
    // The base tear-down runs while the preferences are still open; closing them comes last.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    ConfigAchievement table;
    UserData* player = nullptr;
};

TEST_F(AchievementTableTest, RowsAreFoundByIdAndByKind) {
    EXPECT_EQ(table.GetAchievement(5)->_counter, 40);
    EXPECT_EQ(table.GetAchievement(4), nullptr);
    EXPECT_EQ(table.CountAchievementByType(1), 3);
    EXPECT_EQ(table.CountAchievementByType(2), 0);
    // "First" goes by file order: kind 5 is listed as 7, 5, 6, so 7 is returned although 5 is the
    // smallest id.
    EXPECT_EQ(table.GetFirsttAchievementByType(5)->achievementId, 7);
    EXPECT_EQ(table.GetFirsttAchievementByType(24), nullptr);
    // A kind shared by several rows is listed once. Ascending order and order of first appearance
    // give the same list here, so this check does not settle which of the two is used.
    EXPECT_EQ(table.ListOfAchievementType(), (std::vector<int32_t>{1, 5, 9}));
}

// A next tier has the same kind and a larger id, and the first such row in the file wins. After 5
// both 7 and 6 qualify, and 7 stands earlier.
TEST_F(AchievementTableTest, TheNextTierIsTheFirstLaterIdInFileOrder) {
    EXPECT_EQ(table.GetNextAchievementById(1)->achievementId, 2);
    EXPECT_EQ(table.GetNextAchievementById(2)->achievementId, 3);
    EXPECT_EQ(table.GetNextAchievementById(5)->achievementId, 7) << "not the smallest later id, 6";
    EXPECT_EQ(table.GetNextAchievementById(6)->achievementId, 7);
    EXPECT_EQ(table.GetNextAchievementById(7), nullptr) << "no later id of its kind and no repeat";
    // No row has id 4, and the answer for an unknown id is null, the same as at the end of a
    // chain.
    EXPECT_EQ(table.GetNextAchievementById(4), nullptr);
    // Asking past the end of a chain that does not repeat must leave no repeat count behind.
    EXPECT_TRUE(player->achievementLoopCount.Find(7) == nullptr);
}

// With no later tier and a loop above 0, GetNextAchievementById changes the player's data: it adds
// one to the row's repeat count and takes its id off the achieved list. The target is then 100 +
// repeats * 50, so it reads 100, 150 and 200 after 0, 1 and 2 repeats.
TEST_F(AchievementTableTest, ARepeatingLastTierComesBackWithAHigherTarget) {
    const AchievementRecord* last = table.GetAchievement(3);
    EXPECT_EQ(last->counter(), 100);
    // The repeating id stands in the middle, so the check below also shows that the ids around it
    // keep their order.
    player->listAchievedId = {1, 3, 2};
    EXPECT_EQ(table.GetNextAchievementById(3), last);
    EXPECT_EQ(last->counter(), 150);
    EXPECT_EQ(player->listAchievedId, (std::vector<int32_t>{1, 2}));
    // Id 3 is no longer on the achieved list by now, and the call still counts another repeat.
    EXPECT_EQ(table.GetNextAchievementById(3), last);
    EXPECT_EQ(last->counter(), 200);
    EXPECT_EQ(*player->achievementLoopCount.Find(3), 2);
    EXPECT_EQ(table.GetAchievement(2)->counter(), 50) << "rows that do not repeat keep their target";
}

// Row 9 has a counter of 0 and a loop of 2. The floor of 1 applies to the finished sum and not to
// the base: no repeats give 0, raised to 1, and one repeat gives 0 + 2 = 2, not 3.
TEST_F(AchievementTableTest, ARepeatingTargetIsNeverBelowOne) {
    const AchievementRecord* row = table.GetAchievement(9);
    EXPECT_EQ(row->counter(), 1);
    // Called for its effect on the repeat count; the returned row is not needed.
    table.GetNextAchievementById(9);
    EXPECT_EQ(row->counter(), 2);
}

TEST_F(AchievementTableTest, ARepeatingTargetStopsAtTheLargest32BitCountInsteadOfWrapping) {
    table.LoadFromString(std::string(kHeader) + "4\t1\t2\t1\t1000000\t\t\t5\ti\t1\t\t\t1000000\n" +
                         "8\t1\t2\t5\t10\t\t\t5\ti\t1\t\t\t-1000000\n");
    struct Case {
        int32_t id;
        int32_t repeats;
        int32_t target;
    };
    // Row 4 asks for 1000000 + repeats * 1000000. After 2146 repeats that is 2147000000, which
    // still fits; after 2147 it would be 2148000000, so the target stays at 2147483647. The
    // largest repeat count makes a product far beyond 32 bits, which a 32-bit multiplication could
    // not hold. Row 8 has a negative loop, so its sum falls below zero and the floor of 1 takes
    // over.
    const Case cases[] = {
        {4, 2146, 2147000000},
        {4, 2147, 2147483647},
        {4, 3000, 2147483647},
        {4, 2147483647, 2147483647},
        {8, 2147483647, 1},
    };
    for (const Case& c : cases) {
        // The count is written directly instead of being reached by repeated calls. The table is
        // not reloaded between cases, so counter() has to work from the player's current count
        // each time.
        player->achievementLoopCount[c.id] = c.repeats;
        EXPECT_EQ(table.GetAchievement(c.id)->counter(), c.target) << c.id << " after " << c.repeats << " repeats";
    }
}

// ---- the shipped rows ------------------------------------------------------------------

class ShippedAchievementsTest : public enginetest::EngineTest {
protected:
    // The preferences are opened before ConfigManager loads its tables, and the registry pointer
    // is borrowed from the manager's single instance.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        ConfigManager::instance().Init();
        registry = &ConfigManager::instance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }
    ConfigManager* registry = nullptr;
};

TEST_F(ShippedAchievementsTest, RowsAreWellFormedAndEveryCountedActionHasRisingTiers) {
    const ConfigAchievement& achievements = *registry->configAchievement;
    std::set<int32_t> ids;
    for (const AchievementRecord& row : achievements) {
        // The insert reports false for an id already seen, so a duplicate fails under its own id.
        EXPECT_TRUE(ids.insert(row.achievementId).second) << row.achievementId;
        // Two ranges are in use: 1 to 24 for the general kinds and 101 to 120 for upgrades of one
        // weapon, numbered 100 plus the weapon's id.
        const bool known = (row.objectiveType >= 1 && row.objectiveType <= 24) ||
                           (row.objectiveType >= 101 && row.objectiveType <= 120);
        EXPECT_TRUE(known) << row.achievementId;
        EXPECT_GT(row._counter, 0) << row.achievementId;
        EXPECT_GT(row.rewardGold, 0) << row.achievementId;
        EXPECT_GT(row.skull, 0) << row.achievementId;
        EXPECT_GE(row.loop, 0) << row.achievementId;
    }
    // Every kind of the player's actions is counted, each gun's upgrades included. A gun never
    // reaches a top level (the upgrade cap is the largest 32-bit number), so no row waits for one.
    const std::vector<int32_t> kinds = achievements.ListOfAchievementType();
    for (int kind = 1; kind <= 24; ++kind) {
        if (kind != static_cast<int>(AchievementType::UpgradeGunID)) {
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
        }
    }
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), static_cast<int>(AchievementType::UpgradeGunID)), kinds.end());
    // A weapon with id 7 needs a row of kind 107. A weapon added without such a row fails here,
    // and one with an id above 20 would need a kind that the range check above rejects.
    for (const ItemConfig& weapon : *registry->configItem) {
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), 100 + weapon.idItem), kinds.end()) << weapon.idItem;
    }
    // Tiers of a kind ask for more and more.
    for (const int32_t kind : kinds) {
        // Starting again from 0 for each kind makes the first tier count as a rise too; two equal
        // counts in a row fail.
        int32_t before = 0;
        for (const AchievementRecord& row : achievements) {
            // Rows of these kinds also depend on their IdObject, so their counts need not rise
            // from one row to the next.
            if (row.objectiveType == kind && kind != static_cast<int32_t>(AchievementType::KillZBSeriesZBType) &&
                kind != static_cast<int32_t>(AchievementType::KillBossWithGun) &&
                kind != static_cast<int32_t>(AchievementType::UpgradeGunID)) {
                EXPECT_GT(row._counter, before) << row.achievementId;
                before = row._counter;
            }
        }
    }
}

TEST_F(ShippedAchievementsTest, ObjectsNameExistingWeaponsAndZombieKinds) {
    std::set<int> weapons;
    for (const ItemConfig& weapon : *registry->configItem) {
        weapons.insert(weapon.idItem);
    }
    std::set<int> zombieKinds;
    for (const ZombieRecord& zombie : *registry->configZombie) {
        zombieKinds.insert(zombie.zombieType);
    }
    for (const AchievementRecord& row : *registry->configAchievement) {
        SCOPED_TRACE(row.achievementId);
        const int kind = row.objectiveType;
        // The weapon is stated twice in such a row, once in the kind and once in IdObject, and the
        // two must agree: kind 103 goes with IdObject 3.
        if (kind > 100) {
            EXPECT_EQ(row.IdObject, kind - 100) << "an upgrade kind names its own weapon";
            EXPECT_TRUE(weapons.contains(row.IdObject));
        } else if (kind == static_cast<int>(AchievementType::KillBossWithGun) ||
                   kind == static_cast<int>(AchievementType::UpgradeGunID)) {
            EXPECT_TRUE(weapons.contains(row.IdObject));
        } else if (kind == static_cast<int>(AchievementType::KillZBSeriesZBType)) {
            EXPECT_TRUE(zombieKinds.contains(row.IdObject));
        }
        const ResourceStringConfig* description = registry->configResourceString->GetConfigByID(row.descId);
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(description, nullptr);
        // Only a description with this slot needs a name string for its object; for other rows
        // IdObjectName is not checked.
        if (description->English.find("{1}") != std::string::npos) {
            EXPECT_NE(registry->configResourceString->GetConfigByID(row.IdObjectName), nullptr);
        }
    }
}

}  // namespace
