// The effect, tutorial and equipment tables.

#include <gtest/gtest.h>

#include <string>

#include "../engine/EngineFixture.h"
#include "TableText.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigEquipment.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/config/tables/EquipmentType.h"

using namespace holdout;
using tabletext::Lines;

namespace {

const std::string kTutorialHeader =
    "step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\tshowNextScene"
    "\tisWaitSignalNPC\tstringTip\timage\tdes";

// The cells follow the 14 columns of kTutorialHeader in order, with sideBtnNext and image left
// empty. A column added to the header needs its cell here too, or the later values shift.
std::string TutorialLine(int step, int control, const std::string& des) {
    return std::to_string(step) + "\t" + std::to_string(control) + "\t1\t0\t0\t0\tT\tB\t\t0\t0\tTip\t\t" + des;
}

// Each test fills its own table from text, so the results do not hang on the shipped rows.
class EffectTutorialEquipmentTest : public enginetest::EngineTest {};

TEST_F(EffectTutorialEquipmentTest, EffectPathsAreFoundByIdAndAMissingIdGivesEmptyText) {
    ConfigEff table;
    table.LoadFromString(Lines({"id\ttype\tpath\tdes\tnum", "3\teff\tEffects/Zombie/EF_ZombiePartDead\tPart\t10",
                                "75\tsound\tSound/Weapons/Grenades_Explose\tBoom\t0"}));
    EXPECT_EQ(table.GetPathByName(75), "Sound/Weapons/Grenades_Explose");
    // The misses cover a gap between two existing ids, a negative id and one far above the last
    // row; each gives empty text.
    EXPECT_EQ(table.GetPathByName(4), "");
    EXPECT_EQ(table.GetPathByName(-1), "");
    EXPECT_EQ(table.GetPathByName(70000), "");
    EXPECT_EQ(ConfigEff().GetPathByName(3), "") << "a table that never loaded";
}

// The end is one past the last step, 4 + 1 = 5. The first phase ends at step 3 itself, found by
// the mark EndPhaseONE inside the row's des text, where other words may stand around it.
TEST_F(EffectTutorialEquipmentTest, TheTutorialEndsAfterItsLastRowAndItsFirstPhaseAtTheMarkedRow) {
    ConfigTutorial table;
    table.LoadFromString(Lines({kTutorialHeader, TutorialLine(1, 6, "NPC talk"), TutorialLine(2, 7, "fire button"),
                                TutorialLine(3, 12, "shop EndPhaseONE"), TutorialLine(4, 13, "next arrow")}));
    EXPECT_EQ(table.GetEndTuto(), 5);
    EXPECT_EQ(table.GetEndTutoPhaseONE(), 3);
    EXPECT_EQ(table.GetConfigByStep(2)->idControl, 7);
    EXPECT_EQ(table.GetConfigByIdControl(13)->step, 4);
    EXPECT_EQ(table.GetConfigByStep(9), nullptr);
    EXPECT_EQ(table.GetConfigByIdControl(99), nullptr);

    // The tutorial clears a row's delay once it has waited.
    table.GetConfigByStep(1)->delay = 0;
    EXPECT_EQ(table.GetAllConfig().size(), 4u);
}

// With no mark, the first phase falls back to the tutorial's end, 2 + 1 = 3.
TEST_F(EffectTutorialEquipmentTest, WithoutAPhaseMarkTheFirstPhaseEndsWithTheTutorial) {
    ConfigTutorial unmarked;
    unmarked.LoadFromString(Lines({kTutorialHeader, TutorialLine(1, 6, "NPC talk"), TutorialLine(2, 7, "fire")}));
    EXPECT_EQ(unmarked.GetEndTutoPhaseONE(), 3);
    EXPECT_EQ(unmarked.GetEndTutoPhaseONE(), unmarked.GetEndTuto());

    // Step 0 means "not found yet", so a mark on step 0 is searched for on every call.
    ConfigTutorial markedAtZero;
    markedAtZero.LoadFromString(Lines({kTutorialHeader, TutorialLine(0, 6, "EndPhaseONE"), TutorialLine(1, 7, "x")}));
    EXPECT_EQ(markedAtZero.GetEndTutoPhaseONE(), 0);
    // Removing the mark shows whether the earlier 0 was kept: the next call searches again, finds
    // none and gives the end, 1 + 1 = 2.
    markedAtZero.GetConfigByStep(0)->des = "no mark any more";
    EXPECT_EQ(markedAtZero.GetEndTutoPhaseONE(), markedAtZero.GetEndTuto());

    ConfigTutorial empty;
    EXPECT_EQ(empty.GetEndTuto(), 1) << "no rows: the first step already ends it";
}

// The type is stored as a plain number and cast to the enum, so 4 in the text has to stay the
// value of Shield. Id 102, next to an existing one, must give null rather than a neighbour.
TEST_F(EffectTutorialEquipmentTest, HatsAndShieldsAreFoundById) {
    ConfigEquipment table;
    table.LoadFromString(Lines({"EquipmentId\tEquipmentType\tSourceName\tHp\tDamage", "101\t1\tHat_Cap\t20\t0",
                                "1140\t4\tShield_WoodCrate\t320\t3"}));
    const EquipmentItem* shield = table.GetEquipmentItem(1140);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(static_cast<EquipmentType>(shield->EquipmentType), EquipmentType::Shield);
    EXPECT_EQ(shield->SourceName, "Shield_WoodCrate");
    EXPECT_EQ(shield->Hp, 320);
    EXPECT_EQ(table.GetEquipmentItem(102), nullptr);
}

}  // namespace
