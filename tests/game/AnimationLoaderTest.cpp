// The zombies' animation data: the condition and state-type rules, the loader's families
// (loaded at start, on demand, released), and the shipped family files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "AnimationFamilyFixture.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/enemies/animation/AnimationConditions.h"
#include "game/enemies/animation/AnimationLoader.h"
#include "game/enemies/animation/AnimationManager.h"
#include "game/enemies/animation/AnimationVars.h"
#include "BuildPaths.h"

namespace holdout::testing {
namespace {

using engine::LogLevel;

// Works on the loader's shared instance, the same one AnimationManager draws its families from.
// Constructing a machine in a test can therefore load a family that the test then sees through
// this pointer.
class AnimationLoaderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loader = &AnimationLoader::Shared();
    }

    // Variables of the test's own: Speed, ActionStrength, CurrentStatus, AttackType, Ready.
    AnimationVars TestVars() {
        // The text has to be in place before Variables() is asked for, because that call supplies
        // the declarations and no separate load comes in between.
        ProvideText("Config/Animation/Variables", kTestVariables);
        return AnimationVars(nullptr, loader->Variables());
    }

    AnimationLoader* loader = nullptr;
};

// A parsed term flattened to text so that cases can be compared. For an exit term the last two
// fields carry its state id and its exit time, not a variable and an operator.
struct TermShape {
    std::string kind;  // "exit", "bool", "int", "float"
    std::string var;
    std::string operation;
};

// Tells the terms apart by their run-time type and keeps their order. A term of another type would
// be left out without a word, which shows up as a list that is too short.
std::vector<TermShape> Shapes(const AnimationConditions& conditions) {
    std::vector<TermShape> shapes;
    for (const auto& term : conditions.animConditions) {
        if (const auto* exit = dynamic_cast<const AnimationConditionDataExitTime*>(term.get())) {
            // std::to_string writes six decimals, which is why the expected exit time below reads
            // "-0.250000".
            shapes.push_back({"exit", std::to_string(exit->stateID), std::to_string(exit->exitTime)});
        } else if (const auto* b = dynamic_cast<const AnimationConditionDataType<bool>*>(term.get())) {
            shapes.push_back({"bool", b->varName, b->operation});
        } else if (const auto* i = dynamic_cast<const AnimationConditionDataType<int>*>(term.get())) {
            shapes.push_back({"int", i->varName, i->operation});
        } else if (const auto* f = dynamic_cast<const AnimationConditionDataType<float>*>(term.get())) {
            shapes.push_back({"float", f->varName, f->operation});
        }
    }
    return shapes;
}

TEST_F(AnimationLoaderTest, ConditionTextsParseIntoTheirTermsInTextOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> kinds;
        std::vector<std::string> operations;
        // The expected hasExitConditions. It follows the parsed terms and not the word in the
        // text: "ExitTime" without its number gives false.
        bool exit;
    };
    // Brackets separate the pieces and empty pieces vanish, so "<>=>" leaves the operator "=".
    // Stray commas are skipped too. An ExitTime with no number or with two, and a term of an
    // unknown type, give no term and no error.
    const Case cases[] = {
        {"", {}, {}, false},
        {"ExitTime<3>,<bool><Ready><=><true>", {"exit", "bool"}, {"-0.250000", "="}, true},
        {"ExitTime", {}, {}, false},
        {"ExitTime<3><4>", {}, {}, false},
        {"<int><CurrentStatus><>=><3>", {"int"}, {"="}, false},
        {"<text><CurrentStatus><=><1>", {}, {}, false},
        {",,<float><Speed><!=><0>,", {"float"}, {"!="}, false},
        {"<int><AttackType><==><1>,<int><AttackType><!=><2>", {"int", "int"}, {"==", "!="}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fade of 0.25 goes into the exit time. With nothing passed as the third argument
        // there is no length to start from, and the result is -0.25.
        const AnimationConditions conditions(c.text, 0.25f, nullptr);
        std::vector<std::string> kinds;
        std::vector<std::string> operations;
        for (const TermShape& shape : Shapes(conditions)) {
            kinds.push_back(shape.kind);
            operations.push_back(shape.operation);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(operations, c.operations);
        EXPECT_EQ(conditions.hasExitConditions, c.exit);
    }
}

TEST_F(AnimationLoaderTest, ATypedTermWithoutFourPiecesIsALoadError) {
    // These hold three, five and one pieces, where type, variable, operator and value make four.
    // The count is what raises the error, unlike a malformed ExitTime, which is dropped.
    for (const char* text : {"<int><CurrentStatus><=>", "<int><CurrentStatus><=><1><2>", "CurrentStatus=1"}) {
        SCOPED_TRACE(text);
        try {
            AnimationConditions conditions(text, 0.0f, nullptr);
            // Reached only when the constructor returns normally.
            ADD_FAILURE() << "no error";
        } catch (const engine::FormatError& error) {
            EXPECT_STREQ(error.what(), "Format exception. Wrong condition !!!");
        }
    }
}

TEST_F(AnimationLoaderTest, EligibilityComparesTheVariableOnTheLeft) {
    AnimationVars vars = TestVars();
    vars.SetInteger("CurrentStatus", 3);
    vars.SetFloat("Speed", 1.5f);
    // Bools start as true, so false has to be set for the Ready cases to mean anything.
    vars.SetBool("Ready", false);
    struct Case {
        const char* text;
        bool eligible;
    };
    // All terms must hold. In the fourth case CurrentStatus equals 3, but Speed is 1.5 and not 2,
    // so the whole is not met. No terms at all count as met, and the bool value is read whatever
    // its letter case.
    const Case cases[] = {
        {"", true},
        {"<int><CurrentStatus><=><3>", true},
        {"<int><CurrentStatus><!=><3>", false},
        {"<int><CurrentStatus><=><3>,<float><Speed><==><2>", false},
        {"<float><Speed><!=><0>", true},
        {"<bool><Ready><==><FALSE>", true},
        {"<bool><Ready><!=><true>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AnimationConditions(c.text, 0.0f, nullptr).isEligible(vars), c.eligible);
    }
    // An undeclared variable raises an error and is not treated as a condition that fails.
    EXPECT_THROW(AnimationConditions("<int><Never><=><1>", 0.0f, nullptr).isEligible(vars), std::out_of_range);
}

TEST_F(AnimationLoaderTest, OperatorsOrderValuesNaturallyAndRefuseOthersWhenTested) {
    struct Case {
        const char* operation;
        int left;
        int right;
        bool result;
    };
    // "=" and "==" mean the same. The equal pairs (2, 2) separate ">=" from "<".
    const Case cases[] = {{"=", 2, 2, true}, {"==", 2, 3, false}, {"!=", 2, 3, true}, {">", 3, 2, true},
                          {">=", 2, 2, true}, {"<", 2, 2, false}, {"<=", 1, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(AnimationConditions::Compare(c.operation, c.left, c.right), c.result);
    }
    EXPECT_TRUE(AnimationConditions::Compare(">", true, false)) << "false orders below true";
    EXPECT_FALSE(AnimationConditions::Compare(">", false, true));
    EXPECT_TRUE(AnimationConditions::Compare("<", 1.5f, 2.0f));
    EXPECT_TRUE(AnimationConditions::Compare("!=", std::string_view("a"), std::string_view("b")));

    AnimationVars vars = TestVars();
    // A condition built on its own accepts an unknown operator and refuses it only when tested.
    // When a whole family is loaded, such a row is refused with a warning, as the UnknownOperator
    // case further down shows.
    const AnimationConditions tilde("<int><CurrentStatus><~><0>", 0.0f, nullptr);
    // Without the term there would be nothing to compare, and the check below would fail for the
    // wrong reason.
    ASSERT_EQ(tilde.count(), 1) << "kept at load";
    try {
        tilde.isEligible(vars);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Invalid supported type !!!");
    }
}

TEST_F(AnimationLoaderTest, StateTypesDecodeInTheirOrder) {
    struct Case {
        const char* text;
        AnimationStateType type;
        float speed;
        float donePercent;
    };
    // The number is a speed for Move and a done share for Attack, Throw and PowHit. Move is looked
    // for first, so "MoveAttack|3" is a Move of speed 3. Empty pieces are skipped, as in
    // "Throw||0.6". The kinds without a number must match the whole text, so "BeHit|1" and "dead"
    // both give None.
    const Case cases[] = {
        {"MoveFast|2", AnimationStateType::Move, 2.0f, 0.0f},
        // The rule is the word: "Moving" holds no "Move".
        {"Moving|2", AnimationStateType::None, 1.0f, 0.0f},
        {"Move|1.5", AnimationStateType::Move, 1.5f, 0.0f},
        {"Attack|0.4", AnimationStateType::Attack, 1.0f, 0.4f},
        {"MoveAttack|3", AnimationStateType::Move, 3.0f, 0.0f},
        {"Throw||0.6", AnimationStateType::Throw, 1.0f, 0.6f},
        {"PowHit|0.7", AnimationStateType::PowHit, 1.0f, 0.7f},
        {"BeHit", AnimationStateType::BeHit, 1.0f, 0.0f},
        {"Dead", AnimationStateType::Dead, 1.0f, 0.0f},
        {"AppearJumpRight", AnimationStateType::AppearJumpRight, 1.0f, 0.0f},
        {"ChangeState", AnimationStateType::ChangeState, 1.0f, 0.0f},
        {"dead", AnimationStateType::None, 1.0f, 0.0f},
        {"BeHit|1", AnimationStateType::None, 1.0f, 0.0f},
        {"", AnimationStateType::None, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from leftover values to show that decoding resets both: "Attack|0.4" must give
        // speed 1 and not 9, and "Move|1.5" a done share of 0.
        AnimationStateData stale;
        stale.speed = 9.0f;
        stale.attackDonePercent = 9.0f;
        const AnimationStateData state = AnimationStatesLoader::DecodeType(stale, c.text);
        EXPECT_EQ(state.type, c.type);
        EXPECT_FLOAT_EQ(state.speed, c.speed);
        EXPECT_FLOAT_EQ(state.attackDonePercent, c.donePercent);
    }
    // A missing number, an empty one and a word in its place are all errors for the kinds that
    // need one.
    for (const char* text : {"Attack", "Move|", "Throw|fast"}) {
        EXPECT_THROW(AnimationStatesLoader::DecodeType({}, text), engine::FormatError) << text;
    }
}

TEST_F(AnimationLoaderTest, AnAttackWithoutItsNumberLeavesTheFamilysTypeListsUnset) {
    // The first row is sound and the second lacks its number, so the error comes partway through
    // the family.
    ProvideText("Config/Animation/Crawl_States", Table(kStateHeader, {"0\tIdle\t0\tNone", "1\tHit\t1\tAttack"}));
    EXPECT_THROW(loader->LoadStates(static_cast<int>(AnimGlobalState::Crawl)), engine::FormatError);
    // The family's entry exists even after the failed load, so a non-null pointer does not mean a
    // complete family. The type lists are optionals and must be checked before use, and the
    // default state is still -1.
    const AnimationStatesLoader& states = *loader->animStates[static_cast<int>(AnimGlobalState::Crawl)];
    EXPECT_FALSE(states.stateMoveType.has_value());
    EXPECT_FALSE(states.stateAttackType.has_value());
    EXPECT_EQ(states.defaultState, -1);
}

TEST_F(AnimationLoaderTest, PlayWordsOutsideTheirListTakeCrossFadeAndClipsTheirWrapAndLayer) {
    EXPECT_EQ(AnimationTransitionsLoader::DecodePlayMode("Blend"), AnimPlayMode::Blend);
    EXPECT_EQ(AnimationTransitionsLoader::DecodePlayMode("Play"), AnimPlayMode::Play);
    // A word outside the list is no error here, and the comparison is exact: "play" in small
    // letters also becomes CrossFade.
    EXPECT_EQ(AnimationTransitionsLoader::DecodePlayMode("Fade"), AnimPlayMode::CrossFade);
    EXPECT_EQ(AnimationTransitionsLoader::DecodePlayMode("play"), AnimPlayMode::CrossFade);

    ProvideText("Config/Animation/Crawl_Animations",
                Table(kClipHeader, {"0\tIdle\tT/Idle\tDefault\t0", "1\tWalk\tT/Walk\tLoop\t1", "2\tHit\tT/Hit\tOnce\t0"}));
    ProvideClip("T/Idle", 1.0f);
    ProvideClip("T/Walk", 1.0f);
    ProvideClip("T/Hit", 1.0f);
    // Nothing has loaded this family yet; asking for its clips does so, which is why the texts and
    // clips are provided first.
    const AnimationMapLoader& clips = loader->Clips(static_cast<int>(AnimGlobalState::Crawl));
    ASSERT_EQ(clips.count(), 3);
    EXPECT_EQ((*clips.animData)[0].wrapMode, engine::WrapMode::Default);
    EXPECT_EQ((*clips.animData)[1].wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ((*clips.animData)[1].layer, 1);
    EXPECT_EQ((*clips.animData)[2].wrapMode, engine::WrapMode::Once);
    // The clip was provided under the name "T/Walk", so the loader gives it the row's name. The
    // row's wrap mode reaches the clip as well.
    EXPECT_EQ((*clips.animData)[1].clip->name(), "Walk") << "named as the row";
    EXPECT_EQ((*clips.animData)[1].clip->wrapMode(), engine::WrapMode::Loop);
}

TEST_F(AnimationLoaderTest, AVariableDeclaredTwiceWithOneTypeIsALoadError) {
    // Each type has its own map, so Speed can be both a float and an int. With Ready that makes
    // three variables, and Mode adds none.
    ProvideText("Config/Animation/Variables", "name\ttype\nSpeed\tfloat\nSpeed\tint\nMode\tdouble\nReady\tbool\n");
    loader->LoadVariables();
    const AnimationVarsLoader& vars = loader->Variables();
    EXPECT_EQ(vars.count(), 3) << "one name in two types is two variables; double is left out";
    EXPECT_TRUE(vars.boolVar->at("Ready")) << "bools start true";
    EXPECT_EQ(vars.intVar->at("Speed"), 0);

    ProvideText("Config/Animation/Variables", "name\ttype\nSpeed\tfloat\nSpeed\tfloat\n");
    EXPECT_THROW(loader->LoadVariables(), engine::FormatError);
}

TEST_F(AnimationLoaderTest, AMissingClipIsLoggedByNameAndFileAndKeptWithoutAClip) {
    // The fixture family's rows name clip files that this root does not hold, so each of its four
    // rows takes the missing-clip path.
    engine::Resources::SetRoot(std::filesystem::path(HOLDOUT_TEST_DATA) / "resources");
    AnimationMapLoader clips(0);
    clips.LoadAllAnimationInFile("Config/Animation/Fixture_Animations");
    ASSERT_EQ(clips.count(), 4);
    EXPECT_TRUE(log.Contains("Attack :: Fixture/Fixture_Attack is null"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u) << "once a clip, the loader's own line only";
    // The row keeps its place with a null clip. Dropping it would shift the rows after it, and
    // states refer to clips by position.
    EXPECT_EQ((*clips.animData)[2].clip, nullptr);
}

TEST_F(AnimationLoaderTest, AClipFilesEventOfAnotherNameIsLoggedOnceAndDropped) {
    auto clip = MovingClip("T/Odd", 1.0f);
    // Footstep comes twice to show that the warning names each foreign event once: four events go
    // in, one line is logged, and only AttackDone stays.
    for (const char* name : {"Footstep", "AttackDone", "Footstep", "Growl"}) {
        engine::AnimationEvent event;
        event.functionName = name;
        event.time = 0.5f;
        clip->AddEvent(event);
    }
    engine::Resources::Provide<engine::AnimationClip>("Zombies/Animation/T/Odd", clip);
    AnimationMapLoader clips(0);
    const auto loaded = clips.LoadAnim("Zombies/Animation/T/Odd");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->events().size(), 1u);
    EXPECT_EQ(loaded->events()[0].functionName, "AttackDone");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Footstep, Growl"));
    // The loader has to strip events from a copy, because the provided clip is shared with whoever
    // else loads that path.
    EXPECT_EQ(clip->events().size(), 4u) << "the shipped clip is untouched";
}

// The shipped files from here on.
constexpr int kFamily(AnimGlobalState family) { return static_cast<int>(family); }

TEST_F(AnimationLoaderTest, LoadAllOverTheShippedFilesLogsNothingAndLeavesTheOnDemandFamilies) {
    loader->LoadAll();
    EXPECT_TRUE(log.lines().empty()) << (log.lines().empty() ? "" : log.lines().front().text);
    // These three are left null by LoadAll and are loaded when first asked for, as the Toad
    // machine below does.
    for (AnimGlobalState family : {AnimGlobalState::Toad, AnimGlobalState::Boss, AnimGlobalState::Troll}) {
        SCOPED_TRACE(kFamily(family));
        EXPECT_EQ(loader->animMap[kFamily(family)], nullptr);
        EXPECT_EQ(loader->animStates[kFamily(family)], nullptr);
        EXPECT_EQ(loader->animTrans[kFamily(family)], nullptr);
    }
    // Three outcomes are kept apart: a null entry has not been loaded, an entry with unset data
    // found no files, and one with a count of 0 found files without rows.
    EXPECT_EQ(loader->animMap[kFamily(AnimGlobalState::Fly)]->animData, std::nullopt) << "Fly has no files";
    EXPECT_GT(loader->animMap[kFamily(AnimGlobalState::Walk)]->count(), 0);
    EXPECT_EQ(loader->animStates[kFamily(AnimGlobalState::Dog)]->count(), 0) << "header-only families load empty";

    // Constructing the machine is enough to load all three parts of its family. A null body is
    // accepted for this empty family.
    AnimationManager toad(AnimGlobalState::Toad, nullptr);
    EXPECT_NE(loader->animMap[kFamily(AnimGlobalState::Toad)], nullptr);
    EXPECT_NE(loader->animStates[kFamily(AnimGlobalState::Toad)], nullptr);
    EXPECT_NE(loader->animTrans[kFamily(AnimGlobalState::Toad)], nullptr);
    EXPECT_EQ(toad.curStateID(), -1) << "an empty family has no state";
    // Stepping a machine that has no current state must neither fail nor log.
    toad.Update();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnimationLoaderTest, UnloadingForTheMapFreesOnlyTheBossFamilies) {
    loader->LoadAll();
    // LoadAll leaves some families out, so each is asked for here. Otherwise a null entry after
    // the unload could simply mean that it was never loaded.
    for (int family = 0; family < AnimationLoader::kFamilies; ++family) {
        loader->Clips(family);
        loader->States(family);
        loader->Transitions(family);
    }
    // The order runs from the rows that refer to others to the ones referred to: transitions, then
    // states, then clips.
    loader->UnLoadAllTransitions();
    loader->UnLoadAllStates();
    loader->UnLoadAllAnimation();
    for (int family = 0; family < AnimationLoader::kFamilies; ++family) {
        SCOPED_TRACE(family);
        // Toad is loaded on demand like these two, yet it stays; being loaded late does not decide
        // what is freed.
        const bool freed = family == kFamily(AnimGlobalState::Boss) || family == kFamily(AnimGlobalState::Troll);
        EXPECT_EQ(loader->animMap[family] == nullptr, freed);
        EXPECT_EQ(loader->animStates[family] == nullptr, freed);
        EXPECT_EQ(loader->animTrans[family] == nullptr, freed);
    }
    EXPECT_NE(loader->animVars, nullptr);
}

TEST_F(AnimationLoaderTest, ShippedConditionsUseOnlyTheWrittenOperators) {
    loader->LoadAll();
    int terms = 0;
    for (int family = 0; family < AnimationLoader::kFamilies; ++family) {
        const AnimationTransitionsLoader& transitions = loader->Transitions(family);
        // The parsed conditions are optional and are unset for a family without a transitions
        // file.
        if (!transitions.transCon) {
            continue;
        }
        for (const auto& [id, conditions] : *transitions.transCon) {
            for (const TermShape& shape : Shapes(conditions)) {
                // An exit term's fields hold a state id and a time, so the operator and variable
                // checks do not apply to it.
                if (shape.kind == "exit") {
                    continue;
                }
                ++terms;
                EXPECT_TRUE(shape.operation == "=" || shape.operation == "==" || shape.operation == "!=")
                    << "family " << family << " transition " << id << ": " << shape.operation;
                // Bool variables are not accepted here: a shipped bool term would fail even if its
                // variable were declared.
                EXPECT_TRUE(loader->Variables().intVar->contains(shape.var) ||
                            loader->Variables().floatVar->contains(shape.var))
                    << shape.var << " is declared";
            }
        }
    }
    // Guards against an empty pass, since the checks above would all succeed if no terms had been
    // loaded.
    EXPECT_GT(terms, 100);
}

// The order matters: WalkStateNames takes places 2 to 10 for its death states. Head and BodyUpper
// in front have numbered deaths instead, and the three elements at the end are written out in its
// fixed list.
const std::vector<std::string> kPartSuffixes = {
    "Head",         "BodyUpper",    "BodyBelow",     "LeftArmUpper", "LeftArmBelow", "RightArmUpper", "RightArmBelow",
    "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow", "Fire",        "Ice",           "Lightning"};

std::vector<std::string> WalkStateNames() {
    std::vector<std::string> names = {
        "Normal.Idle", "Normal.Throw", "Normal.Buff", "Normal.JumpBegin", "Normal.JumpEnd", "Normal.ClimbUp",
        "Normal.ClimbDown", "Normal.Waiting", "Normal.BeforeCrawl", "Normal.CrawlIdle", "Appear.CreepOut",
        "Appear.ClimbUp", "Appear.FallDown", "Appear.JumpLeft", "Appear.JumpRight", "Attack.LeftHandDown",
        "Attack.LeftHandUp", "Attack.RightHandDown", "Attack.RightHandUp", "Attack.Head", "Dead.BodyBelow",
        "Dead.Fire", "Dead.Ice", "Dead.Lightning", "Dead.SpecState"};
    // The death names are added again for each style. The repeats do no harm, because the test
    // only looks each name up in a set.
    for (const char* style : {"MoveWalk", "MoveWalkFast", "MoveRun"}) {
        for (int i = 1; i <= 3; ++i) {
            names.push_back(std::string("Move.") + style + std::to_string(i));
            names.push_back("Dead.Head" + std::to_string(i));
            names.push_back("Dead.BodyUpper" + std::to_string(i));
        }
    }
    for (const std::string& suffix : kPartSuffixes) {
        names.push_back("BeHit." + suffix);
    }
    // Covers BodyBelow to RightLegBelow. A suffix inserted into kPartSuffixes before them would
    // move these bounds.
    for (size_t i = 2; i < 11; ++i) {
        names.push_back("Dead." + kPartSuffixes[i]);
    }
    return names;
}

// Crawling zombies have one hit state and one death state for each suffix, without the numbered
// variants of the Walk family.
std::vector<std::string> CrawlStateNames() {
    std::vector<std::string> names = {"Crawl.Idle", "Crawl.Move", "CrawlAttack.LeftHand", "CrawlAttack.RightHand"};
    for (const std::string& suffix : kPartSuffixes) {
        names.push_back("BeHitCrawl." + suffix);
        names.push_back("DeadCrawl." + suffix);
    }
    return names;
}

// Checks the state names against the shipped rows, then that each state's clip position exists,
// then the clips themselves. A state renamed in the data but not in the lists above fails here by
// name.
TEST_F(AnimationLoaderTest, TheWalkAndCrawlFamiliesHoldEveryComparedStateOnClipsThatExist) {
    struct Case {
        AnimGlobalState family;
        std::vector<std::string> names;
    };
    const Case cases[] = {{AnimGlobalState::Walk, WalkStateNames()}, {AnimGlobalState::Crawl, CrawlStateNames()}};
    loader->LoadAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(kFamily(c.family));
        const AnimationStatesLoader& states = loader->States(kFamily(c.family));
        const AnimationMapLoader& clips = loader->Clips(kFamily(c.family));
        // Both are optionals that are read through below, so the test stops if either is unset.
        ASSERT_TRUE(states.stateData && clips.animData);
        std::set<std::string> held;
        for (const AnimationStateData& state : *states.stateData) {
            held.insert(state.name);
            ASSERT_GE(state.animID, 0) << state.name;
            ASSERT_LT(state.animID, clips.count()) << state.name;
        }
        for (const std::string& name : c.names) {
            EXPECT_TRUE(held.contains(name)) << name;
        }
        bool idle = false;
        for (int position = 0; position < clips.count(); ++position) {
            const AnimationMapData& clip = (*clips.animData)[position];
            ASSERT_NE(clip.clip, nullptr) << clip.name;
            EXPECT_GT(clip.clip->length(), 0.0f) << clip.name;
            idle = idle || clip.name == "Idle";
        }
        EXPECT_TRUE(idle);
        for (const AnimationStateData& state : *states.stateData) {
            // Idle states are found by the word anywhere in the name, so "Normal.CrawlIdle" counts
            // as well as "Normal.Idle".
            const bool still = state.name.find("Idle") != std::string::npos || state.name.starts_with("Move.") ||
                               state.name == "Crawl.Move";
            // A machine playing a clip in this range cannot be asked to leave it. An idle or
            // moving state placed there would hold the zombie until the clip let go, so adding
            // clip rows must not push such clips into the range.
            EXPECT_FALSE(still && state.animID >= AnimationManager::kFirstUninterruptedClip &&
                         state.animID <= AnimationManager::kLastUninterruptedClip)
                << state.name << " at a position a request cannot leave";
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

// ---- damaged families: the shipped Walk family and variables, one file damaged ----------

std::string ShippedText(const std::string& path) {
    // Read in binary so that line ends stay as stored, since some damage patterns end in a
    // newline. A file that cannot be opened gives an empty text.
    std::ifstream in(std::filesystem::path(HOLDOUT_SOURCE_ASSETS) / (path + ".txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files a Walk machine needs. The damage tests provide all four, so that exactly one differs
// from what is shipped.
const std::vector<std::string> kWalkFiles = {"Config/Animation/Variables", "Config/Animation/Walk_Animations",
                                             "Config/Animation/Walk_States", "Config/Animation/Walk_Transitions"};

// One way to break one file, with the warning it must cause. The name also becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct Damage {
    const char* name;
    std::string file;
    // The shipped text's first `from` becomes `to`; an empty `from` replaces all but the
    // header, "*" the whole file.
    std::string from;
    std::string to;
    // A part of the warning of the row refused, or of the family.
    std::string warning;
};

// Found by GoogleTest when it prints a parameter, so that a failure shows the case's name.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string Damaged(const Damage& damage) {
    std::string text = ShippedText(damage.file);
    if (damage.from == "*") {
        return damage.to;
    }
    if (damage.from.empty()) {
        // Keeps the text up to and including the first newline. With an empty replacement that
        // leaves the header alone.
        return text.substr(0, text.find('\n') + 1) + damage.to;
    }
    // Only the first match changes, so a pattern must be long enough to hit the intended row
    // first. One that is no longer in the shipped text fails the test and leaves the text as it
    // was.
    const size_t at = text.find(damage.from);
    EXPECT_NE(at, std::string::npos) << damage.from;
    return at == std::string::npos ? text : text.replace(at, damage.from.size(), damage.to);
}

// These stand before kDamages because objects in one source file are initialized in the order they
// are written, and the cases copy these strings.
const std::string kStates = "Config/Animation/Walk_States";
const std::string kTransitions = "Config/Animation/Walk_Transitions";
const std::string kClips = "Config/Animation/Walk_Animations";
const std::string kVariables = "Config/Animation/Variables";

// A fault may surface in another file than the damaged one: with the states reduced to their
// header, transition 0 is refused because its target, state 58, is gone. Numbers are checked
// against what the family holds, so turning target 58 into 580 leaves the 62 states. The binary
// text is given with its length, since building it from the literal alone would stop at the first
// zero byte. Patterns and warnings quote shipped rows, so edits to those rows may need changes
// here.
const Damage kDamages[] = {
    {"StateClipOutside", kStates, "1\tMove.MoveWalk1\t1\t", "1\tMove.MoveWalk1\t99\t",
     "Walk_States: state 1 (Move.MoveWalk1) refused: its clip 99 is outside the family's 62 clips"},
    {"SourceOutside", kTransitions, "74\t10\t0\t", "74\t300\t0\t",
     "Walk_Transitions: transition 74 refused: it leaves state 300, which the family does not hold"},
    {"DestinationOutside", kTransitions, "0\t-1\t58\t", "0\t-1\t580\t",
     "Walk_Transitions: transition 0 refused: it enters state 580, which the family does not hold"},
    {"TwoStatesOfOneId", kStates, "2\tMove.MoveWalk2\t", "1\tMove.MoveWalk2\t",
     "Walk_States: state 1 (Move.MoveWalk2) refused: an earlier row has its id"},
    {"ExitTimeOfNoState", kTransitions, "ExitTime<10>", "ExitTime<999>",
     "Walk_Transitions: transition 74 refused: ExitTime<999> names no state of the family"},
    {"SpeedNotANumber", kStates, "Move|1\n", "Move|nan\n", "Walk_States: state 1 (Move.MoveWalk1) refused: its speed"},
    {"SpeedZero", kStates, "Move|1\n", "Move|0\n", "Walk_States: state 1 (Move.MoveWalk1) refused: its speed 0"},
    {"UnknownOperator", kTransitions, "<int><CurrentStatus><=><5>,<int><ActionSkill><=><1>",
     "<int><CurrentStatus><~><5>,<int><ActionSkill><=><1>",
     "Walk_Transitions: transition 0 refused: the operator \"~\" is none of"},
    {"UnknownWrapMode", kClips, "Walk/Z_Walk_Walk1\tLoop\t0", "Walk/Z_Walk_Walk1\tPing\t0",
     "Walk_Animations: clip 1 (Walk1) refused: its wrap mode \"Ping\" is none of Loop, Once, Default"},
    {"UnknownLayer", kClips, "Walk/Z_Walk_Walk1\tLoop\t0", "Walk/Z_Walk_Walk1\tLoop\t7",
     "Walk_Animations: clip 1 (Walk1) refused: its layer 7 is neither 0 nor 1"},
    {"UnknownVariableType", kVariables, "ActionSkill\tint", "ActionSkill\tlong",
     "Variables: variable \"ActionSkill\" refused: its type \"long\" is none of bool, int, float"},
    {"NegativeFade", kTransitions, "<int><ActionSkill><=><1>\tCrossFade\t0.1", "<int><ActionSkill><=><1>\tCrossFade\t-0.1",
     "Walk_Transitions: transition 0 refused: its fade time -0.1 is no number from 0"},
    {"TransitionOutOfPlace", kTransitions, "1\t-1\t59\t", "7\t-1\t59\t",
     "Walk_Transitions: transition 7 refused: it stands at place 1 of the file"},
    {"StatesHeaderOnly", kStates, "", "",
     "Walk_Transitions: transition 0 refused: it enters state 58, which the family does not hold"},
    {"ClipsHeaderOnly", kClips, "", "", "Walk_States: state 0 (Normal.Idle) refused: its clip 0 is outside the family's 0 clips"},
    {"TransitionsHeaderOnly", kTransitions, "", "", "Walk_Transitions: none of the family's 62 states has a transition"},
    {"StatesOfBinaryBytes", kStates, "*", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x01\x02\t\x03\n", 19),
     "Walk_Transitions: transition 0 refused: it enters state 58, which the family does not hold"},
    {"SpeedMissing", kVariables, "Speed\tfloat\n", "",
     "Variables: the float \"Speed\" that every machine reads is not declared"},
    {"ConditionVariableMissing", kVariables, "ActionSkill\tint\n", "",
     "Walk_Transitions: transition 0 refused: the int variable \"ActionSkill\" is not declared"},
};

class DamagedFamilyTest : public AnimationLoaderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFamilyTest, EachRowRefusedIsNamedAtLoadAndMachinesStepWithoutAThrow) {
    const Damage& damage = GetParam();
    // All four files come from memory, the undamaged ones with their shipped text, so the warning
    // can be traced to the one change.
    for (const std::string& file : kWalkFiles) {
        ProvideText(file, file == damage.file ? Damaged(damage) : ShippedText(file));
    }
    // LoadAll must report a bad row through the log and carry on. The catch turns an error into a
    // failure that carries its message.
    try {
        loader->LoadAll();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the load threw: " << error.what();
    }
    EXPECT_TRUE(log.Contains(damage.warning)) << (log.lines().empty() ? "nothing logged" : log.lines().front().text);
    std::set<std::string> seen;
    for (const engine::LogLine& line : log.lines()) {
        // A second line with the same text makes the insert report false, so a row refused twice
        // is caught.
        EXPECT_TRUE(seen.insert(line.text).second) << "one warning a row: " << line.text;
    }
    // Machines of the family step through every status without a throw.
    engine::GameObject* body = engine::GameObject::Create("Zombie");
    try {
        AnimationManager machine(AnimGlobalState::Walk, body);
        // Nine statuses, three skills (0, 2 and 4) and 20 frames make 540 steps through the
        // damaged family.
        for (int status = 0; status <= 8; ++status) {
            for (int skill = 0; skill <= 4; skill += 2) {
                machine.SetInteger("CurrentStatus", status);
                // In some cases ActionSkill or Speed is not declared, so setting an unknown
                // variable must not throw either.
                machine.SetInteger("ActionSkill", skill);
                machine.SetFloat("Speed", 1.5f);
                for (int frame = 0; frame < 20; ++frame) {
                    // The engine moves on by one frame before each Update, so clips have time to
                    // play and exit times can come due.
                    Frames(1);
                    machine.Update();
                }
            }
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "a machine threw: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(WalkFamily, DamagedFamilyTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The counterpart to the damage cases: the same four files through the same in-memory route,
// undamaged. It shows that the warnings above come from the damage and not from the route.
TEST_F(AnimationLoaderTest, TheShippedWalkFamilyRefusesNothing) {
    for (const std::string& file : kWalkFiles) {
        ProvideText(file, ShippedText(file));
    }
    loader->LoadAll();
    EXPECT_TRUE(log.lines().empty()) << (log.lines().empty() ? "" : log.lines().front().text);
    // A refused transition would be missing from the parsed conditions, so equal sizes mean that
    // each row has its condition.
    EXPECT_EQ(loader->Transitions(kFamily(AnimGlobalState::Walk)).transCon->size(),
              loader->Transitions(kFamily(AnimGlobalState::Walk)).transData->size());
}

}  // namespace
}  // namespace holdout::testing
