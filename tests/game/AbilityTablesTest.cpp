// The special-ability tables: the skill tree, the sums of a branch, and the stage effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "TableText.h"
#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/SkillType.h"

using namespace holdout;
using tabletext::Lines;

namespace {

// Columns are separated by tabs, and the rows below follow this order.
const std::string kSkillHeader =
    "skillId\ttree\tbranch\tleaf\tlevel\ttotalDam\tareaOfEffect\tnumChain\ttimeAlive\tdamPerSecond\tspecialEff\tHP"
    "\tisDefault\tdes";

class AbilityTablesTest : public enginetest::EngineTest {};

// Rows 1 and 2 are the only ones with both tree 1 and branch 3. Row 3 is another branch and row 4
// another tree, so neither may show up in the sums.
TEST_F(AbilityTablesTest, ABranchSumsEveryRowOfTreeOneWithThatBranchInTheFieldsOwnWidth) {
    ConfigSkillSpAb table;
    table.LoadFromString(Lines({
        kSkillHeader,
        "1\t1\t3\t1\t1\t2000000000\t60000\t200\t1\t250\t30\t40\t1\tchain",
        "2\t1\t3\t2\t1\t2000000000\t6000\t100\t2\t10\t30\t40\t\tlonger chain",
        "3\t1\t1\t1\t1\t80\t4\t0\t2\t10\t0\t0\t1\tfire",
        "4\t2\t3\t1\t1\t5\t1\t1\t1\t1\t1\t100\t\tanother tree",
    }));
    const SkillSpAbConfig lightning = table.SumBranch(static_cast<int>(Skill_Type::Lightning));
    // 2000000000 twice is 4000000000, which as a signed 32-bit number is -294967296.
    EXPECT_EQ(lightning.totalDam, static_cast<int32_t>(4000000000u)) << "a 32-bit sum wraps";
    // Sixteen bits: 66000 wraps to 464. The byte fields below wrap at 256, so 300 becomes 44 and
    // 260 becomes 4.
    EXPECT_EQ(lightning.areaOfEffect, (60000 + 6000) % 65536);
    EXPECT_EQ(lightning.numChain, (200 + 100) % 256) << "a byte sum past 255 wraps";
    EXPECT_EQ(lightning.timeAlive, 3);
    EXPECT_EQ(lightning.damPerSecond, (250 + 10) % 256);
    EXPECT_EQ(lightning.specialEff, 60);
    EXPECT_EQ(lightning.HP, 80);
    EXPECT_EQ(lightning.skillId, 0) << "only the numbers are summed";
    EXPECT_EQ(lightning.isDefault, 0);

    // Branch 0 stands for all rows, whatever their tree or branch: the hit points are 40 + 40 + 0
    // + 100 = 180.
    const SkillSpAbConfig everything = table.SumBranch(0);
    EXPECT_EQ(everything.HP, 180) << "the player's hit points count every tree";
    EXPECT_EQ(everything.numChain, (200 + 100 + 0 + 1) % 256);

    EXPECT_EQ(table.SumBranch(static_cast<int>(Skill_Type::Fire)).totalDam, 80);
    EXPECT_EQ(table.SumBranch(static_cast<int>(Skill_Type::FireSpecal)).totalDam, 0) << "a branch without rows";
}

// A node's key is tree, branch and leaf joined by underscores. The level is looked up separately,
// so one key can lead to several rows.
TEST_F(AbilityTablesTest, NodesAreFoundByKeyAndLevelAndTheMapIsRebuiltForUnknownKeys) {
    ConfigSkillSpAb table;
    table.LoadFromString(Lines({
        kSkillHeader,
        "1\t1\t1\t1\t1\t80\t4\t0\t2\t10\t0\t0\t1\tfire",
        "2\t1\t2\t1\t1\t30\t6\t0\t3\t4\t0\t0\t1\tice",
        "3\t1\t2\t1\t2\t40\t6\t0\t3\t4\t0\t0\t0\tice level 2",
        "4\t1\t2\t1\t2\t45\t6\t0\t3\t4\t0\t0\t\tice level 2 again",
    }));
    EXPECT_EQ(table.GetFireSpAb("1_1_1", 1)->skillId, 1);
    // The overload with numbers builds the same key, 1_2_1. Rows 3 and 4 share it at level 2, and
    // the later one replaces the earlier.
    EXPECT_EQ(table.GetFireSpAb(1, 2, 1, 2)->skillId, 4) << "a later row of the same node and level wins";
    EXPECT_EQ(table.GetFireSpAb("1_2_1", 3), nullptr);
    EXPECT_EQ(table.GetFireSpAb("9_9_9", 1), nullptr);
    // Asked twice because a miss must leave the table usable and give the same null again.
    EXPECT_EQ(table.GetFireSpAb("9_9_9", 1), nullptr);
    // Lists key and level of each default row in table order. Row 3 has 0 and row 4 a blank in
    // isDefault, so both are left out.
    EXPECT_EQ(table.GetSpAbDefaultData(), "1_1_1:1;1_2_1:1;");
    const std::vector<const SkillSpAbConfig*> graph = table.GetSpAbDefaultGraph();
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_EQ(graph[1]->skillId, 2);

    ConfigSkillSpAb none;
    none.LoadFromString(Lines({kSkillHeader, "1\t1\t1\t1\t2\t80\t4\t0\t2\t10\t0\t0\t0\tfire"}));
    EXPECT_EQ(none.GetSpAbDefaultData(), "");
}

TEST_F(AbilityTablesTest, StagePathsJoinTheFolderAndTheStageName) {
    ConfigSkillSpAbEff table;
    table.LoadFromString(Lines({
        "Type\tFolder\tStep1\tStep2\tStep3\tStep4\tStep5\tStep6",
        "kind\tfolder\ts1\ts2\ts3\ts4\ts5\ts6",
        "2\tEffects/Skill/Ice/\t\t\tIce_Explosion\tIce_Frozen\t\t",
        "3\tEffects/Skill/Lightning/\t\t\tStrike\tShock\tChain\t",
    }));
    // Both the column names and the line beneath them are skipped, leaving the two data rows.
    ASSERT_EQ(table.count(), 2) << "two header lines";
    const int ice = static_cast<int>(Skill_Type::Ice);
    EXPECT_EQ(table.GetSkillSpAbEff(ice, 3), "Effects/Skill/Ice/Ice_Explosion");
    EXPECT_EQ(table.GetSkillSpAbEff(ice, 5), "") << "an empty stage, though the folder is set";
    // Stages run from 1 to 6, so 0 and 7 fall just outside and give an empty path.
    EXPECT_EQ(table.GetSkillSpAbEff(ice, 0), "");
    EXPECT_EQ(table.GetSkillSpAbEff(ice, 7), "");
    EXPECT_EQ(table.GetSkillSpAbEff(static_cast<int>(Skill_Type::Lightning), 5), "Effects/Skill/Lightning/Chain");
    EXPECT_EQ(table.GetSkillSpAbEff(static_cast<int>(Skill_Type::Fire), 3), "") << "a kind without a row";
    EXPECT_EQ(table.GetSkillSpAbEff(-1, 3), "");
    // The one-argument form returns the row itself, so the stage name comes without its folder.
    EXPECT_EQ(table.GetSkillSpAbEff(uint8_t{3})->Step4, "Shock");
    EXPECT_EQ(table.GetAllConfig().size(), 2u);
}

}  // namespace
