// The weapon tables: shop rows and their lookups, model sets, and balance rows per upgrade
// level, listed or derived past the last listed level.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "TableText.h"
#include "engine/core/Errors.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigUpgradeWeaponLoopInfi.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"

using namespace holdout;
using tabletext::Line;
using tabletext::Lines;

namespace {

// Builds small tab-separated tables in memory, loads them into the real config classes and checks
// what the lookups return or log. The helpers turn a few chosen cells into a full line, filling
// the other columns with fixed valid values. For the upgrade table a test first puts extension
// rows into the shared ConfigManager registry, then loads its own table and asks for levels on it.
// The shop and model tables are loaded alone, without the registry. Warnings written during a load
// are read back from the fixture's log, which is cleared wherever a test needs a count of its own.
const std::string kUpgradeHeader =
    "idItem\tlevel\tlockUpByRank\tdamage\tclipSize\tprice\tpriceType\tfireRate\tradius\tradiusCast\tgunType\tgunEffect"
    "\tangle\tbulletCount\tdame_taken\tfatalPercent\tprogressShow\tammoPrice\tammoPriceType\talphaUpRadius"
    "\talphaDownRadius\tcanHoldBtnToFire\tpenetrateLimit\tarmorPiercing\ttrailSize\tragdollDistance\tragdollForce"
    "\ttypeTarget\tspriteCenter\tspriteUp\tupLocalY\tspriteUpRight\tupRightLocalY\tSoLuongDanTangOH100"
    "\tGiaSuaSungOH100\tThoiGianNguoiOH100\tDamageDesOH";
// The extension strings in the tests below follow this column order. In "1 500 3 1 2 0 0 10 50"
// weapon 1 gains 500 price, 3 damage, 10 heat rounds and 50 repair price for an extra level, and
// the four params steer the rank.
const std::string kLoopHeader = "idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuongDanTangOH100\tGiaSuaSungOH100";

// The defaults form a valid row that loads without a warning, so a test changes only the cell it
// is about. Designated initializers must name the members in this order, so moving a member breaks
// the calls that use them.
struct UpgradeCells {
    int id = 1;
    int level = 1;
    int rank = 1;
    int damage = 10;
    int price = 100;
    // These cells are text and not numbers so that a test can leave them empty or malformed.
    std::string heatRounds = "200";
    std::string repairPrice = "1000";
    std::string coolSeconds = "3600";
    std::string stages = "49:100;75:75;99:50;100:25";
    std::string alphaUp = "10";
    std::string alphaDown = "20";
};

std::string UpgradeLine(const UpgradeCells& c) {
    // The cells are matched to kUpgradeHeader by position. A column added to the header needs a
    // cell at the same place here, or the values after it land under the wrong names.
    return Line({std::to_string(c.id), std::to_string(c.level), std::to_string(c.rank), std::to_string(c.damage), "12",
                 std::to_string(c.price), "2", "250", "4", "0.03", "1", "5", "0", "1", "30", "8", "5:0:5;", "40", "2",
                 c.alphaUp, c.alphaDown, "false", "1", "false", "0.02", "0", "0", "FiveUp", "0", "1", "14", "2", "12",
                 c.heatRounds, c.repairPrice, c.coolSeconds, c.stages});
}

// Weapon 1 lists levels 1 to 10: damage 10 + level, price 100 x level, rank = level.
std::vector<std::string> TenLevels(int id = 1) {
    // The last row, level 10, is the base of the derived levels: rank 10, damage 20, price 1000,
    // with 200 heat rounds and a repair price of 1000 from the defaults.
    std::vector<std::string> lines = {kUpgradeHeader};
    for (int level = 1; level <= 10; ++level) {
        lines.push_back(UpgradeLine({.id = id, .level = level, .rank = level, .damage = 10 + level, .price = 100 * level}));
    }
    return lines;
}

class WeaponTablesTest : public enginetest::EngineTest {
protected:
    // The registry's extension table, which the upgrade table derives levels from.
    void SetExtensionRows(std::initializer_list<std::string> rows) {
        // The slot is a reference into the registry, so the assignment replaces the shared table
        // itself. A new table on each call keeps the rows of an earlier case from staying beside
        // the new ones.
        auto& slot = ConfigManager::instance().configUpgradeWeaponLoopInfi;
        slot = std::make_unique<ConfigUpgradeWeaponLoopInfi>();
        std::vector<std::string> lines = {kLoopHeader};
        lines.insert(lines.end(), rows.begin(), rows.end());
        slot->LoadFromString(Lines(lines));
    }

    // The caller owns the table, and the records that the lookups return are reached through it,
    // so it has to stay in scope while they are read.
    static std::unique_ptr<ConfigUpgradeWeapon> Upgrades(const std::vector<std::string>& lines) {
        auto table = std::make_unique<ConfigUpgradeWeapon>();
        table->LoadFromString(Lines(lines));
        return table;
    }
};

// A derived level starts from level 10 and adds the extension once per extra level. For level 12
// that is price 1000 + 2 x 500 = 2000, damage 20 + 2 x 3 = 26, heat rounds 200 + 2 x 10 = 220 and
// repair price 1000 + 2 x 50 = 1100.
TEST_F(WeaponTablesTest, LevelsPastTheLastListedOneAddTheExtensionPerExtraLevel) {
    struct Case {
        const char* extension;  // price damage param1 param2 param3 param4 heat repair
        int level;
        int price;
        int damage;
        // With param1 1 and param2 2 the rank rises by 1 per two extra levels, a begun pair
        // counting in full: level 12 gives 10 + 1 = 11, and level 15, five levels on, gives 10 + 3
        // = 13.
        int rank;
        int heatRounds;
        uint32_t repairPrice;
    };
    // In the last row level 0 lies ten levels below the base, so the same sums run backwards:
    // damage 20 - 30 = -10, heat rounds 200 - 100 = 100 and price 1000 - 5000 = -4000. A level
    // like that gets INT_MAX as both its price and its repair price, while damage and heat rounds
    // keep their sums.
    const Case cases[] = {
        {"1\t500\t3\t1\t2\t0\t0\t10\t50", 12, 2000, 26, 11, 220, 1100},
        {"1\t500\t3\t1\t2\t1\t2\t10\t50", 12, 2000, 26, 10, 220, 1100},  // the first two extra levels are free
        {"1\t500\t3\t1\t2\t0\t0\t10\t50", 15, 3500, 35, 13, 250, 1250},  // a rank step every two levels
        {"1\t500\t3\t2\t0\t0\t0\t10\t50", 14, 3000, 32, 12, 240, 1200},  // param2 0: one step only
        {"1\t500\t3\t1\t-1\t0\t0\t10\t50", 13, 2500, 29, 9, 230, 1150},  // the negative-count form
        {"1\t500\t3\t1\t2\t0\t0\t10\t50", 0, INT_MAX, -10, 10, 100, INT_MAX},  // below the listed levels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " level " + std::to_string(c.level));
        SetExtensionRows({c.extension});
        // The table is new for each case because it keeps the levels it has derived. On a shared
        // one, level 12 from the first case could answer the second, whose expected rank differs.
        const auto table = Upgrades(TenLevels());
        const UpgradeWeaponRecord* row = table->GetConfigByIdLevel(1, c.level);
        // The assertion ends the test on null, before the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->level, c.level);
        EXPECT_EQ(row->price, c.price);
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_EQ(row->lockUpByRank, c.rank);
        EXPECT_EQ(row->SoLuongDanTangOH100, c.heatRounds);
        EXPECT_EQ(row->GiaSuaSungOH100, c.repairPrice);
        EXPECT_EQ(row->clipSize, 12) << "other fields keep the last listed level's values";
        EXPECT_EQ(row->ThoiGianNguoiOH100, 3600);
    }
}

TEST_F(WeaponTablesTest, DerivedSumsOutsideTheRangeBecomeUnaffordable) {
    // For weapon 1 at level 12 the price sum is 1000 + 2 x 1073741824 = 2147484648, just above
    // INT_MAX (2147483647), and the heat rounds pass it as well. Both must stop at INT_MAX, since
    // a wrapped sum would turn negative.
    SetExtensionRows({"1\t1073741824\t1\t0\t1\t0\t0\t1073741824\t0", "2\t1\t-20\t0\t1\t0\t0\t1\t0"});
    std::vector<std::string> lines = TenLevels(1);
    lines.push_back(UpgradeLine({.id = 2, .level = 1, .damage = 10, .price = 100}));
    const auto table = Upgrades(lines);

    const UpgradeWeaponRecord* rich = table->GetConfigByIdLevel(1, 12);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->price, INT_MAX);
    EXPECT_EQ(rich->SoLuongDanTangOH100, INT_MAX);

    // Weapon 2 lists level 1 only, so level 2 is one step on: damage 10 - 20 = -10 and price 100 +
    // 1 = 101. The price sum is in range, so INT_MAX can only come from the negative damage.
    const UpgradeWeaponRecord* broken = table->GetConfigByIdLevel(2, 2);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->damage, -10);
    EXPECT_EQ(broken->price, INT_MAX) << "a negative damage makes the level unaffordable";
}

TEST_F(WeaponTablesTest, ADerivedLevelIsComputedOnceAndLevelsHaveNoCap) {
    SetExtensionRows({"1\t500\t3\t1\t2\t0\t0\t10\t50"});
    const auto table = Upgrades(TenLevels());
    const UpgradeWeaponRecord* first = table->GetConfigByIdLevel(1, 40);
    ASSERT_NE(first, nullptr);
    // The same address on the second call shows that the derived record is stored and handed out
    // again, so a caller may hold the pointer across lookups of that level.
    EXPECT_EQ(table->GetConfigByIdLevel(1, 40), first);
    EXPECT_EQ(table->GetConfigByIdLevel(1, 3)->damage, 13);
    // Level 40 has been derived by now, yet the highest listed level is still 10: stored levels do
    // not count as listed ones. The other maximum is INT_MAX whatever the weapon, even for 77,
    // which has no rows.
    EXPECT_EQ(table->GetMaxLevelByIdConfig(1), 10);
    EXPECT_EQ(table->GetConfigLevelMaxById(1), INT_MAX);
    EXPECT_EQ(table->GetConfigLevelMaxById(77), INT_MAX);
}

TEST_F(WeaponTablesTest, AWeaponWithoutAnExtensionRowHasOnlyItsListedLevels) {
    // Only weapon 1 has an extension row. Weapon 2 must not borrow it, so its level 4 has nothing
    // to be derived from.
    SetExtensionRows({"1\t500\t3\t1\t2\t0\t0\t10\t50"});
    std::vector<std::string> lines = TenLevels(1);
    for (int level = 1; level <= 3; ++level) {
        lines.push_back(UpgradeLine({.id = 2, .level = level, .damage = level}));
    }
    const auto table = Upgrades(lines);
    ASSERT_NE(table->GetConfigByIdLevel(2, 3), nullptr);
    EXPECT_EQ(table->GetConfigByIdLevel(2, 3)->damage, 3);
    EXPECT_EQ(table->GetConfigByIdLevel(2, 4), nullptr);
    // The repeated call matters because derived levels are stored: an entry left behind by the
    // failed first lookup would show up here.
    EXPECT_EQ(table->GetConfigByIdLevel(2, 4), nullptr) << "nothing was stored for the level";
}

TEST_F(WeaponTablesTest, AWeaponWithoutUpgradeRowsGivesNothing) {
    // Weapon 9 has an extension row but no listed level. The extension only adds to a listed row,
    // so without one there is no record for it at any of the levels tried.
    SetExtensionRows({"1\t500\t3\t1\t2\t0\t0\t10\t50", "9\t500\t3\t1\t2\t0\t0\t10\t50"});
    const auto table = Upgrades(TenLevels());
    for (const int level : {0, 1, 12}) {
        EXPECT_EQ(table->GetConfigByIdLevel(9, level), nullptr) << "level " << level;
    }
    EXPECT_EQ(table->GetMaxLevelByIdConfig(9), 0);
    // These ids have neither kind of row. Zero and negative ids have to give null like any unknown
    // id.
    for (const int id : {0, -1, 300}) {
        EXPECT_EQ(table->GetConfigByIdLevel(id, 1), nullptr) << "weapon " << id;
    }
}

TEST_F(WeaponTablesTest, EmptyOverheatCellsTakeAHundredAndTheStagesReadInOrder) {
    UpgradeCells cells;
    // The chained assignment empties the three cells together. An empty cell reads as 100, not as
    // 0, so the row still counts as one with overheat.
    cells.heatRounds = cells.repairPrice = cells.coolSeconds = "";
    const auto table = Upgrades({kUpgradeHeader, UpgradeLine(cells)});
    const UpgradeWeaponRecord& row = *table->records()[0];
    EXPECT_EQ(row.SoLuongDanTangOH100, 100);
    EXPECT_EQ(row.GiaSuaSungOH100, 100u);
    EXPECT_EQ(row.ThoiGianNguoiOH100, 100);
    EXPECT_TRUE(row.HasOverheat());

    // The stages cell is a list of limit:damage pairs parted by semicolons.
    // "49:100;75:75;99:50;100:25" gives four stages, from 100 percent damage up to heat 49 down to
    // 25 percent at the last limit, 100.
    const std::vector<OverheatStage> stages = row.OverheatStages();
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages[0].heatLimitPercent, 49);
    EXPECT_EQ(stages[0].damagePercent, 100);
    EXPECT_EQ(stages[3].heatLimitPercent, 100);
    EXPECT_EQ(stages[3].damagePercent, 25);

    // In order: no stage at all, an empty stage after a trailing semicolon, a stage without its
    // colon, and a damage that is no number. The error comes when the stages are read, not when
    // the table loads.
    for (const char* malformed : {"", "49:100;", "49;100:25", "49:x"}) {
        // A copy is changed, so the loaded row stays as it was for the next malformed text.
        UpgradeWeaponRecord bad = row;
        bad.DamageDesOH = malformed;
        EXPECT_THROW(bad.OverheatStages(), engine::FormatError) << '"' << malformed << '"';
    }
}

TEST_F(WeaponTablesTest, RowsThatTheWeaponRulesCannotDivideByAreLoggedAtLoad) {
    struct Case {
        UpgradeCells cells;
        const char* logged;
    };
    // Each case spoils one thing in an otherwise valid row, so one warning is expected. The row
    // still loads: the problem is reported and not thrown.
    const Case cases[] = {
        {{.coolSeconds = "0"}, "weapon 1 level 1 has ThoiGianNguoiOH100 0"},
        {{.heatRounds = "0"}, "weapon 1 level 1 has SoLuongDanTangOH100 0"},
        {{.alphaUp = "10", .alphaDown = "0"}, "weapon 1 level 1 widens its spread but has alphaDownRadius 0"},
        {{.stages = ""}, "weapon 1 level 1 has DamageDesOH \"\""},
        {{.stages = "75:100;49:50"}, "weapon 1 level 1 has DamageDesOH limits that do not ascend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Without the clear, the count below would include the warnings of the cases before.
        log.Clear();
        const auto table = Upgrades({kUpgradeHeader, UpgradeLine(c.cells)});
        EXPECT_TRUE(log.Contains(std::string("ConfigUpgradeItem: ") + c.logged));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }

    log.Clear();
    // With alphaUpRadius 0 a zero alphaDownRadius is legal, so nothing is logged. The recovery
    // time is then 0 and no division by zero takes place.
    const auto quiet = Upgrades({kUpgradeHeader, UpgradeLine({.alphaUp = "0", .alphaDown = "0"})});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "a spread that never widens never recovers";
    EXPECT_FLOAT_EQ(quiet->records()[0]->SpreadRecoverySeconds(), 0.0f);
}

// The load only warns about bad divisors, so the record has to guard its own use of them. Overheat
// needs both the heat rounds and the cooling time above zero; each step changes one field and
// keeps the others from the step before.
TEST_F(WeaponTablesTest, TheUseSideGuardsOfTheDivisors) {
    UpgradeWeaponRecord row;
    row.SoLuongDanTangOH100 = 200;
    row.ThoiGianNguoiOH100 = 0;
    EXPECT_FALSE(row.HasOverheat());
    row.ThoiGianNguoiOH100 = 3600;
    EXPECT_TRUE(row.HasOverheat());
    row.SoLuongDanTangOH100 = -5;
    EXPECT_FALSE(row.HasOverheat());
    row.alphaDownRadius = 50;
    EXPECT_FLOAT_EQ(row.SpreadRecoverySeconds(), 2.0f);
}

const std::string kWeaponHeader =
    "idItem\tidName\tlevelUnlock\tpicName\tmaxDMG\tmaxACC\tmaxCLIP\tprice\tpriceType\tpriceSale\tisDefault\tidDes"
    "\tpriceUnlock\tpriceTypeUnlock";

// The unlock price defaults to 900 because a zero would log a warning at load. The cells follow
// kWeaponHeader by position.
std::string WeaponLine(int id, int levelUnlock, const std::string& pic, int isDefault = 0, int priceUnlock = 900) {
    return Line({std::to_string(id), "2001", std::to_string(levelUnlock), pic, "0", "0", "12", "1000", "2", "700",
                 std::to_string(isDefault), "2101", std::to_string(priceUnlock), "2"});
}

TEST_F(WeaponTablesTest, ShopRowsAreFoundByIdAndPictureEarliestFirst) {
    ConfigWeapon table;
    // Two rows share id 4, so the id lookup has to choose and takes the earlier, Gun_A. The
    // picture name still reaches the later one. The default flags 2 and 3 show that a value other
    // than 1 also puts a row into the default kit.
    table.LoadFromString(Lines({kWeaponHeader, WeaponLine(4, 1, "Gun_A", 2), WeaponLine(5, 3, "Gun_B"),
                                WeaponLine(4, 6, "Gun_C", 3)}));
    ASSERT_NE(table.GetConfigByID(4), nullptr);
    EXPECT_EQ(table.GetConfigByID(4)->picName, "Gun_A");
    EXPECT_EQ(table.GetConfigByName("Gun_C")->levelUnlock, 6);
    EXPECT_EQ(table.GetConfigByID(9), nullptr);
    // The picture name is compared with its case, so "gun_a" does not find "Gun_A".
    EXPECT_EQ(table.GetConfigByName("gun_a"), nullptr);
    EXPECT_EQ(table.GetMaxLevelUnlock(), 6);
    const std::vector<const ItemConfig*> kit = table.GetAllConfigDefault();
    ASSERT_EQ(kit.size(), 2u);
    EXPECT_EQ(kit[0]->picName, "Gun_A");
    EXPECT_EQ(kit[1]->picName, "Gun_C");
    // The addresses are compared to show that the caller gets the table's own list and not a copy.
    EXPECT_EQ(&table.GetAllConfig(), &table.records());

    ConfigWeapon empty;
    EXPECT_EQ(empty.GetMaxLevelUnlock(), 0);
    EXPECT_EQ(empty.GetConfigByID(4), nullptr);
}

// After level 3 the next gun unlocks at level 6. The recommendation climbs over 4 and 5 and finds
// it, while the plain unlock looks at level 4 only and gives an empty name with id 0.
TEST_F(WeaponTablesTest, TheRecommendationSearchesUpThroughGapsAndThePlainUnlockDoesNot) {
    ConfigWeapon table;
    table.LoadFromString(Lines({kWeaponHeader, WeaponLine(1, 1, "Gun_1"), WeaponLine(3, 3, "Gun_3"),
                                WeaponLine(6, 6, "Gun_6")}));
    struct Case {
        int level;
        const char* recommended;
        int recommendedId;
        const char* unlocked;
        int unlockedId;
    };
    // Past the top level the recommendation falls back to Gun_6, also for INT_MAX, where adding 1
    // to the level would overflow. Level 0 gives nothing from either method, though Gun_1 unlocks
    // at level 1.
    const Case cases[] = {
        {3, "Gun_6", 6, "", 0}, {7, "Gun_6", 6, "", 0}, {0, "", 0, "", 0},
        {2, "Gun_3", 3, "Gun_3", 3}, {5, "Gun_6", 6, "Gun_6", 6}, {INT_MAX, "Gun_6", 6, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The id starts at -1, which no lookup returns, so an expected 0 proves that the method
        // wrote it even when it found nothing.
        int id = -1;
        EXPECT_EQ(table.GetNextNameGunpicGunRecommend(c.level, id), c.recommended);
        EXPECT_EQ(id, c.recommendedId);
        id = -1;
        EXPECT_EQ(table.GetNextNameGunpicGunUnlock(c.level, id), c.unlocked);
        EXPECT_EQ(id, c.unlockedId);
    }

    // When the highest unlock level is 1 there is no fallback to the top gun: level 4 gives an
    // empty name and id 0.
    ConfigWeapon lowTop;
    lowTop.LoadFromString(Lines({kWeaponHeader, WeaponLine(1, 1, "Gun_1")}));
    int id = -1;
    EXPECT_EQ(lowTop.GetNextNameGunpicGunRecommend(4, id), "");
    EXPECT_EQ(id, 0);
}

TEST_F(WeaponTablesTest, AShopRowWithoutAnUnlockPriceIsLoggedAtLoad) {
    ConfigWeapon table;
    // Weapon 8 keeps the default unlock price of 900, so the count of one shows that only the zero
    // is reported.
    table.LoadFromString(Lines({kWeaponHeader, WeaponLine(7, 1, "Gun_7", 0, 0), WeaponLine(8, 1, "Gun_8")}));
    EXPECT_TRUE(log.Contains("ConfigItem: weapon 7 has priceUnlock 0, but the sale discount divides by it"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(WeaponTablesTest, ModelSetsSkipCommentLinesAndBuildTheirPoses) {
    const std::string header =
        "id\tmodelName\thandIdle\thandShootStart\thandShootIdle\thandShootEnd\thandReload\thandThrowGrenadeStart"
        "\thandThrowGrenadeIdle\thandThrowGrenadeEnd\thandChangeGunUp\thandChangeGunDown\thpX\thpY\thpZ\thrX\thrY\thrZ"
        "\thsX\thsY\thsZ\tgunIdle\tgunShootStart\tgunShootIdle\tgunShootEnd\tgunReload\tgunChangeGunUp"
        "\tgunChangeGunDown\tgpX\tgpY\tgpZ\tgrX\tgrY\tgrZ\tgsX\tgsY\tgsZ\tsoundShootStart\tsoundShoot\tsoundShootEnd"
        "\tsoundReload\tFlashEffect\tbulletSpeed\tFlashEffectColor\tAnimCamShotStart\tAnimCamShot\tAnimCamShotEnd";
    const std::string row =
        "3\tPrefab/Guns/X\ta\tb\tNone\tNone\tc\td\te\tf\tg\th\t0.1\t-0.2\t0.3\t0\t90\t0\t1\t2\t1\ti\tj\tNone\tNone"
        "\tk\tl\tm\t0.05\t-0.3\t0.2\t90\t0\t0\t1\t1\t1\t-1\t101\t-1\t102\tef2\t150\t1\tcs\tNone\tNone";
    ConfigWeaponAnim table;
    // The note between header and row has no tabs or cells. Read as a row it would raise the count
    // to 2 or fail the load.
    table.LoadFromString(Lines({header, "// a note, not a row", row}));
    ASSERT_EQ(table.count(), 1);
    const GunConfigRecord* model = table.GetConfigGunByID(3);
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->hlocalPosition.y, -0.2f);
    EXPECT_FLOAT_EQ(model->hlocalScale.y, 2.0f);
    EXPECT_FLOAT_EQ(model->glocalPosition.x, 0.05f);
    // The rotation cells are degrees about x, y and z. Turning the forward axis (0, 0, 1) and
    // looking at where it points checks the angle and its sign without comparing quaternion parts;
    // the tolerance allows for float rounding.
    const engine::Vector3 right = model->hlocalRotation * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(right.x, 1.0f, 1e-5f) << "90 degrees about y turns forward to the right";
    const engine::Vector3 down = model->glocalRotation * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(down.y, -1.0f, 1e-5f) << "90 degrees about x turns forward downwards";
    EXPECT_EQ(table.GetConfigGunByID(4), nullptr);
    EXPECT_EQ(table.GetListRecord().size(), 1u);
}

}  // namespace
