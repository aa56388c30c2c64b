// Weapon heat on a stepped clock: bullets push on the moment a weapon is cool, time cools it,
// and the damage stage follows the remaining heat.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HubStartFixture.h"
#include "engine/core/Clock.h"
#include "game/core/framework/KvUtil.h"
#include "game/ui/map/ControlResult.h"

namespace holdout {
namespace {

// A level row with the given overheat counts and stages.
std::string HeatRow(int id, int bulletsToFull, int secondsToCool, const std::string& stages) {
    // The two heat counts are parameters because they decide whether a weapon can heat at all.
    // They land in the SoLuongDanTangOH100 and ThoiGianNguoiOH100 columns, and the stages in the
    // last one. The cells are matched to the header by position, so a column added there needs a
    // cell at the same place here.
    return std::to_string(id) + "\t1\t1\t30\t8\t0\t2\t260\t4\t0.03\t1\t5\t0\t1\t30\t8\t2:0:8;\t40\t2\t90\t110\tfalse\t1\t" +
           "false\t0.02\t0\t0\t0\t0\t1\t14\t2\t12\t" + std::to_string(bulletsToFull) + "\t1000\t" +
           std::to_string(secondsToCool) + "\t" + stages;
}

class OverheatTest : public testing::HubStartTest {
protected:
    // Weapon 1 has both counts, weapon 2 lacks the cooling time and weapon 3 lacks the bullet
    // count, so the tests can pick a case by id. The stages are pairs of heat limit and damage: up
    // to 30 gives 100, up to 60 gives 80, up to 100 gives 50.
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        testing::ProvideTable(
            "Config/AllItem/ConfigUpgradeWeapon",
            {"idItem\tlevel\tlockUpByRank\tdamage\tclipSize\tprice\tpriceType\tfireRate\tradius\tradiusCast\tgunType\t"
             "gunEffect\tangle\tbulletCount\tdame_taken\tfatalPercent\tprogressShow\tammoPrice\tammoPriceType\t"
             "alphaUpRadius\talphaDownRadius\tcanHoldBtnToFire\tpenetrateLimit\tarmorPiercing\ttrailSize\t"
             "ragdollDistance\tragdollForce\ttypeTarget\tspriteCenter\tspriteUp\tupLocalY\tspriteUpRight\t"
             "upRightLocalY\tSoLuongDanTangOH100\tGiaSuaSungOH100\tThoiGianNguoiOH100\tDamageDesOH",
             HeatRow(1, 200, 3600, "30:100;60:80;100:50"), HeatRow(2, 200, 0, "30:100;60:80;100:50"),
             HeatRow(3, 0, 3600, "30:100;60:80;100:50")});
        testing::ProvideTable("Config/AllItem/ConfigUpgradeWeaponLoopInfi",
                              {"idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuongDanTangOH100\t"
                               "GiaSuaSungOH100"});
    }

    void SetUp() override {
        HubStartTest::SetUp();
        // The clock is frozen so that the seconds left can be compared exactly; from here it moves
        // when a test advances it.
        engine::Clock::SetFixed(engine::Clock::UtcNowTicks());
    }

    // Seconds until the weapon is cool, by its stored moment.
    int64_t SecondsLeft(int idGun) {
        // The moment is stored as text, in seconds since the milestone. The result is zero or
        // negative once that moment has passed, and 0 as well for a weapon with no entry.
        const std::string* stored = hub->userData.inventoryOverHeat.Find(idGun);
        return stored ? std::stoll(*stored) - KvUtil::GetNumberOfSecondsFromMilestone() : 0;
    }

    void Fire(int idGun, int bullets) { hub->IncreaseOverheat(std::map<int, int>{{idGun, bullets}}); }
};

TEST_F(OverheatTest, BulletsHeatByTheRowAndTimeCoolsItUpToAFullCoolDown) {
    // 100 of the 200 bullets to full heat make half of the 3600 s cool-down, which is 1800 s.
    Fire(1, 100);
    EXPECT_EQ(SecondsLeft(1), 1800);
    engine::Clock::Advance(1800);
    int damage = 0;
    EXPECT_EQ(hub->GetOverHeatLevel(1, damage), 0);
    EXPECT_EQ(damage, 100);
    // Not an exact 0, so the check holds whether the passed moment stays stored or is removed.
    EXPECT_LE(SecondsLeft(1), 0);

    // Uncapped, 400 bullets would add 7200 s. The cap leaves 3600 s, a heat of 100, which still
    // falls in the last stage.
    Fire(1, 400);
    EXPECT_EQ(SecondsLeft(1), 3600) << "heat stops at 100 %";
    EXPECT_EQ(hub->GetOverHeatLevel(1, damage), 2);
    EXPECT_EQ(damage, 50);
}

TEST_F(OverheatTest, TwoBattlesAddTheirHeatToWhatIsLeft) {
    Fire(1, 100);
    engine::Clock::Advance(600);
    Fire(1, 100);
    // 1800 s less the 600 s passed leaves 1200 s, and the second battle adds 1800 s.
    EXPECT_EQ(SecondsLeft(1), 3000);
    engine::Clock::Advance(1200);
    int damage = 0;
    EXPECT_EQ(hub->GetOverHeatLevel(1, damage), 1) << "1800 s of 3600 left is 50 %";
    EXPECT_EQ(damage, 80);
}

TEST_F(OverheatTest, StagesAreTheFirstWhoseLimitReachesTheHeat) {
    struct Case {
        float heat;
        int stage;
        int damage;
    };
    // These heats are passed in, so no stored moment is needed. A limit belongs to its own stage:
    // 30 is still stage 0, while 45 is past it and falls in stage 1. A heat above the last limit,
    // such as 101, gets stage 0 and its damage.
    for (const Case& c : {Case{45, 1, 80}, Case{-10, 0, 100}, Case{100, 2, 50}, Case{30, 0, 100}, Case{101, 0, 100}}) {
        int damage = -1;
        EXPECT_EQ(hub->GetOverHeatLevel(1, damage, c.heat), c.stage) << c.heat;
        EXPECT_EQ(damage, c.damage) << c.heat;
    }
    int damage = -1;
    EXPECT_EQ(hub->GetOverHeatLevel(1, damage), 0) << "a weapon never fired is cool";
    EXPECT_EQ(damage, 100);
}

TEST_F(OverheatTest, ARowWithoutBothCountsNeverHeatsAndQueriesCool) {
    for (int idGun : {2, 3}) {
        Fire(idGun, 100);
        EXPECT_FALSE(hub->userData.inventoryOverHeat.ContainsKey(idGun)) << idGun;
        // Firing left no entry, so a moment one hour ahead is stored by hand: the query must
        // report cool even then, and also for a heat of 100 passed in.
        hub->userData.inventoryOverHeat.Set(idGun, std::to_string(KvUtil::GetNumberOfSecondsFromMilestone() + 3600));
        int damage = -1;
        EXPECT_EQ(hub->GetOverHeatLevel(idGun, damage), 0) << idGun;
        EXPECT_EQ(damage, 100) << idGun;
        EXPECT_EQ(hub->GetOverHeatLevel(idGun, damage, 100.0f), 0) << idGun;
        EXPECT_EQ(damage, 100) << idGun;
    }
}

TEST_F(OverheatTest, ABattleLeftWithoutItsResultHeatsItsWeaponsWhenTheMapHasLoaded) {
    // The order of the rows matters. The hospital goes first to show that its load leaves the
    // counts waiting, then the map consumes them.
    const struct {
        SceneID loaded;
        int64_t secondsLeft;
        size_t countsKept;
    } cases[] = {
        {SceneID::Hospital, 0, 1},
        {SceneID::Map, 1800, 0},
        // Counted once: the map's next load finds nothing left.
        {SceneID::Map, 1800, 0},
    };
    ControlResult::dicBulShtCo.get() = {{1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loaded));
        hub->curSceneID = c.loaded;
        hub->EndSceneLoading();
        // With the clock frozen, a second counting of the same 100 bullets would show here as
        // 3600.
        EXPECT_EQ(SecondsLeft(1), c.secondsLeft);
        EXPECT_EQ(ControlResult::dicBulShtCo->size(), c.countsKept);
    }
}

}  // namespace
}  // namespace holdout
