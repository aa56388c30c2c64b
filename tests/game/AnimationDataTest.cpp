// The animation data tables over the small fixture family, and the zombie mesh-part list.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "game/config/tables/AnimConfig.h"
#include "game/config/tables/AnimationData.h"
#include "game/config/tables/StateData.h"
#include "game/config/tables/TransitionData.h"
#include "game/config/tables/VariableData.h"
#include "game/config/tables/ZombieMeshPartConfig.h"
#include "BuildPaths.h"

using namespace holdout;

namespace {

// Turns the resource root to the test data folder, so the asset paths below lead to the small
// fixture files and not to the shipped ones.
class AnimationDataTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(HOLDOUT_TEST_DATA) / "resources");
    }

    // Each test hands one of these three paths to the table it loads.
    const AnimConfig fixture{"Config/Animation/Fixture_Animations", "Config/Animation/Fixture_States",
                             "Config/Animation/Fixture_Transitions", true};
};

// Gathers the names in the order of the table's records, for any table whose GetListRecord gives
// pointers to rows with a name. Comparing the whole list checks the row count, the order and the
// skipped lines at once.
template <class Table>
std::vector<std::string> Names(const Table& table) {
    std::vector<std::string> names;
    for (const auto* row : table.GetListRecord()) {
        names.push_back(row->name);
    }
    return names;
}

TEST_F(AnimationDataTest, ClipRowsSkipCommentLinesAndAreFoundByIdAndName) {
    AnimationData clips;
    clips.LoadFromAssetPath(fixture.animMapFilename);
    EXPECT_EQ(Names(clips), (std::vector<std::string>{"Idle", "Walk", "Attack", "Dead"}));

    const AnimationDataRecord* attack = clips.GetConfigGunByName("Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->id, 2);
    EXPECT_EQ(attack->fileName, "Fixture/Fixture_Attack");
    EXPECT_EQ(attack->wrapMode, "Once");
    EXPECT_EQ(attack->layer, 1);
    // Pointers are compared, so both lookups must lead to the same record and not merely to equal
    // ones.
    EXPECT_EQ(clips.GetConfigGunByID(3), clips.GetConfigGunByName("Dead"));
    // The four rows end at id 3; an id past them gives null.
    EXPECT_EQ(clips.GetConfigGunByID(4), nullptr);
    EXPECT_EQ(clips.GetConfigGunByName("idle"), nullptr) << "names compare exactly";
}

TEST_F(AnimationDataTest, StateRowsKeepTheirKindText) {
    StateData states;
    states.LoadFromAssetPath(fixture.animStateFilename);
    ASSERT_EQ(states.GetListRecord().size(), 4u);
    const StateDataRecord* walk = states.GetConfigGunByName("Move.MoveWalk1");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->id, 1);
    EXPECT_EQ(walk->animID, 1);
    // The table keeps this text as written. Splitting it into a kind and a speed of 1.5 is left to
    // AnimationStatesLoader::DecodeType.
    EXPECT_EQ(walk->type, "Move|1.5");
    EXPECT_EQ(states.GetConfigGunByID(3)->name, "Dead.Head1");
}

TEST_F(AnimationDataTest, TransitionRowsKeepAnyStateSourcesAndEmptyConditions) {
    TransitionData transitions;
    transitions.LoadFromAssetPath(fixture.animTransFilename);
    const std::vector<TransitionDataRecord*> rows = transitions.GetListRecord();
    ASSERT_EQ(rows.size(), 4u);
    // A source of -1 is no state's id but means that the transition can start from any state, so
    // the table has to keep the sign.
    EXPECT_EQ(rows[0]->sourceStateID, -1);
    // The condition comes back whole, commas and brackets included; AnimationConditions takes it
    // apart later.
    EXPECT_EQ(rows[2]->condition, "ExitTime<1>,<int><ActionSkill><==><1>");
    EXPECT_EQ(rows[2]->playMode, "Play");
    // An empty condition stays an empty string and does not drop the row. AnimationConditions
    // reads it as no terms, which is met at once.
    EXPECT_EQ(rows[3]->condition, "");
    EXPECT_FLOAT_EQ(transitions.GetConfigGunByID(3)->fadeLength, 0.25f);
}

TEST_F(AnimationDataTest, VariablesDeclareTheNamesTheStateMachinesSet) {
    VariableData variables;
    variables.LoadFromAssetPath("Config/Animation/Fixture_Variables");
    ASSERT_NE(variables.GetConfigGunByName("Speed"), nullptr);
    EXPECT_EQ(variables.GetConfigGunByName("Speed")->type, "float");
    // These must be int because the loader keeps its variables apart by type, and an int condition
    // looks its name up among the ints.
    for (const char* name : {"CurrentStatus", "CurrentState", "NextState", "AttackType", "DeadType", "AppearType",
                             "MoveType", "ActionSkill", "ActionPart"}) {
        const VariableDataRecord* row = variables.GetConfigGunByName(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->type, "int") << name;
    }
}

TEST_F(AnimationDataTest, AFileOfCommentsOnlyLoadsAsAnEmptyTable) {
    AnimationData clips;
    clips.LoadFromAssetPath("Config/Animation/Unfinished_Animations");
    // Being loaded and having rows are separate facts: a table without rows still counts as
    // loaded, and its lookups give null.
    EXPECT_TRUE(clips.isLoaded());
    EXPECT_TRUE(clips.GetListRecord().empty());
    EXPECT_EQ(clips.GetConfigGunByID(0), nullptr);
    EXPECT_EQ(clips.GetConfigGunByName("Idle"), nullptr);
}

TEST(ZombieMeshPartConfigTest, TheListHoldsEveryCutOfOneModel) {
    const auto& parts = ZombieMeshPartConfig::MechanicMeshPart;
    ASSERT_EQ(parts.size(), 26u);
    std::set<size_t> cached;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(parts[i].Body) << i;
        if (parts[i].cache) {
            cached.insert(i);
        }
    }
    // Pins the marked entries by index, so moving an entry within the list fails here even if its
    // flags are unchanged.
    EXPECT_EQ(cached, (std::set<size_t>{0, 1, 2, 4, 11, 14}));
    EXPECT_FALSE(parts[3].RightFoot || parts[3].LeftFoot);
    EXPECT_TRUE(parts[0].Head && parts[0].RightHand && parts[0].LeftHand && parts[0].RightFoot && parts[0].LeftFoot);
    EXPECT_FALSE(parts[14].Head);
    EXPECT_TRUE(parts[25].Head);
    EXPECT_FALSE(parts[25].RightHand || parts[25].LeftHand);
    // Entries 22 and 23 repeat the limb flags of 15 and 16. Only those five flags are compared,
    // not the cache mark.
    for (const auto& [copy, original] : {std::pair{22, 15}, std::pair{23, 16}}) {
        EXPECT_EQ(parts[copy].Head, parts[original].Head);
        EXPECT_EQ(parts[copy].RightHand, parts[original].RightHand);
        EXPECT_EQ(parts[copy].LeftHand, parts[original].LeftHand);
        EXPECT_EQ(parts[copy].RightFoot, parts[original].RightFoot);
        EXPECT_EQ(parts[copy].LeftFoot, parts[original].LeftFoot);
    }
    // Every other entry is a combination of its own.
    std::set<std::vector<bool>> combinations;
    // The 26 entries less the two repeats leave 24, so a set of 24 means that no two of the
    // remaining entries share their five flags.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i != 22 && i != 23) {
            combinations.insert({parts[i].Head, parts[i].RightHand, parts[i].LeftHand, parts[i].RightFoot,
                                 parts[i].LeftFoot});
        }
    }
    EXPECT_EQ(combinations.size(), 24u);
}

}  // namespace
