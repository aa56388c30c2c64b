#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Report.h"

using namespace engine;
using namespace enginetest;

namespace {

class ReportTest : public EngineTest {};

std::vector<std::string> MemberNames(const nlohmann::ordered_json& report) {
    std::vector<std::string> names;
    for (const auto& item : report.items()) {
        names.push_back(item.key());
    }
    return names;
}

TEST_F(ReportTest, FramesAndSceneComeFirstThenProvidersInOrderThenTheLogCounts) {
    Report::AddProvider("game", [](nlohmann::ordered_json& r) {
        r["gameState"] = "GAME_STATE_MAP";
        r["money"] = 5;
    });
    Report::AddProvider("battle", [](nlohmann::ordered_json& r) { r["kills"] = 3; });
    Frames(4);
    Log::ResetCounts();
    Log::Warning("one warning");
    const nlohmann::ordered_json report = Report::Build();
    EXPECT_EQ(MemberNames(report), (std::vector<std::string>{"frames", "scene", "gameState", "money", "kills", "errors", "warnings"}));
    EXPECT_EQ(report["frames"], 4);
    EXPECT_EQ(report["scene"], -1);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["warnings"], 1);
}

TEST_F(ReportTest, AProviderAddedAgainIsReplacedInItsPlace) {
    Report::AddProvider("a", [](nlohmann::ordered_json& r) { r["a"] = 1; });
    Report::AddProvider("b", [](nlohmann::ordered_json& r) { r["b"] = 1; });
    Report::AddProvider("a", [](nlohmann::ordered_json& r) { r["a2"] = 2; });
    EXPECT_EQ(MemberNames(Report::Build()), (std::vector<std::string>{"frames", "scene", "a2", "b", "errors", "warnings"}));
    Report::RemoveProvider("a2");  // not a provider's name: nothing happens
    Report::RemoveProvider("b");
    EXPECT_EQ(MemberNames(Report::Build()), (std::vector<std::string>{"frames", "scene", "a2", "errors", "warnings"}));
}

TEST_F(ReportTest, AThrowingProviderIsLoggedAndTheOthersStillReport) {
    Report::AddProvider("bad", [](nlohmann::ordered_json& r) {
        r["half"] = true;
        throw std::runtime_error("no state yet");
    });
    Report::AddProvider("good", [](nlohmann::ordered_json& r) { r["good"] = true; });
    const nlohmann::ordered_json report = Report::Build();
    EXPECT_TRUE(log.Contains("Report provider bad failed: no state yet"));
    EXPECT_EQ(report["good"], true);
    EXPECT_GE(report["errors"].get<int>(), 1);
}

TEST_F(ReportTest, ResetDropsTheProviders) {
    Report::AddProvider("a", [](nlohmann::ordered_json& r) { r["a"] = 1; });
    Application::Reset();
    EXPECT_FALSE(Report::Build().contains("a"));
}

}  // namespace
