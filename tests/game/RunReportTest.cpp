// The run report's game members, as `--report` writes them and a script's `until` waits on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Report.h"
#include "engine/input/Script.h"
#include "game/content/Game.h"
#include "game/player/weapons/OverHeatUIControl.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

class RunReportTest : public testing::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        ReadyWalkers();
        // Two walkers that stand where they start.
        StartWalker(ZombieModel::Homeless, testing::kWalker, engine::Vector3(0.0f, 0.0f, 6.0f), 0.0f);
        StartWalker(ZombieModel::Homeless, testing::kWalker, engine::Vector3(2.0f, 0.0f, 8.0f), 0.0f);
        AddReportMembers();
        Frames(3);
    }
    void TearDown() override {
        engine::Script::Reset();
        BattleTest::TearDown();
    }
};

// The text a script writes for a member's value: a text as it is, anything else as JSON.
std::string ScriptValue(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Each member waited on alone reads what the whole report gives: a script of one `until` a
// member, each allowed no frame more, runs through in the next frame.
TEST_F(RunReportTest, AnUntilOverEveryMemberMatchesTheWholeReportsValue) {
    const Json report = engine::Report::Build();
    ASSERT_TRUE(report.contains("playerHP")) << "the battle's members are there";
    ASSERT_GE(report["walkerChests"].size(), 2u);
    std::vector<engine::ScriptStep> steps;
    for (const auto& [name, value] : report.items()) {
        engine::ScriptStep step;
        step.kind = engine::ScriptStep::Kind::Until;
        step.line = static_cast<int>(steps.size()) + 1;
        step.text = name;
        // The steps run at the start of the next frame.
        step.value = name == "frames" ? ScriptValue(value.get<int>() + 1) : ScriptValue(value);
        step.frames = 1;
        steps.push_back(std::move(step));
    }
    engine::Script::Start(std::move(steps), false);
    Frames(1);
    EXPECT_FALSE(engine::Script::failed()) << engine::Script::error();
    EXPECT_TRUE(engine::Script::isFinished());
}

class HeatShownTest : public enginetest::EngineTest {
protected:
    OverHeatUIControl* Display(int idGun, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Heat" + std::to_string(idGun));
        if (parent) {
            object->transform().SetParent(&parent->transform());
        }
        auto* display = object->AddComponent<OverHeatUIControl>();
        display->idGunOH = idGun;
        return display;
    }
    static std::vector<int> GunsShown() {
        std::vector<int> guns;
        for (const Json& entry : engine::Report::Read("heatShown").value_or(Json::array())) {
            guns.push_back(entry["gun"].get<int>());
        }
        return guns;
    }
};

// The report keeps the displays as they wake instead of walking the scene for them: one that
// is gone or not on show is left out, and one shown later comes in.
TEST_F(HeatShownTest, TheDisplaysOnShowAreListedAndOnesGoneOrHiddenAreNot) {
    AddReportMembers();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    OverHeatUIControl* first = Display(1);
    Display(2);
    Display(3, hidden);
    Frames(1);
    EXPECT_EQ(GunsShown(), (std::vector<int>{1, 2}));
    engine::Object::Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(GunsShown(), (std::vector<int>{2}));
    hidden->SetActive(true);
    Display(4);
    EXPECT_EQ(GunsShown(), (std::vector<int>{2, 3, 4}));
    engine::Application::Reset();
    AddReportMembers();
    EXPECT_EQ(GunsShown(), (std::vector<int>{}));
}

}  // namespace
}  // namespace holdout
