/*
 * Checks the report, an ordered JSON object built on request from members that callers add by
 * name. Each member is a function that runs when the report is built or when that member is read
 * alone, so a value is as fresh as the call. A function may give no value or throw, and its name
 * is then left out.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Report.h"

using namespace engine;
using namespace enginetest;

namespace {

class ReportTest : public EngineTest {};

using Json = nlohmann::ordered_json;

// The names come out in report order because ordered_json keeps insertion order; plain
// nlohmann::json would sort them by key and the order checks would fail.
std::vector<std::string> MemberNames(const Json& report) {
    std::vector<std::string> names;
    for (const auto& item : report.items()) {
        names.push_back(item.key());
    }
    return names;
}

TEST_F(ReportTest, FramesAndSceneComeFirstThenMembersInOrderThenTheLogCounts) {
    Report::AddMember("gameState", [] { return Json("GAME_STATE_MAP"); });
    Report::AddMember("money", [] { return Json(5); });
    Report::AddMember("kills", [] { return Json(3); });
    Frames(4);
    // Clears what the set-up and the frames may have logged, so that the one warning below gives
    // exactly 1.
    Log::ResetCounts();
    Log::Warning("one warning");
    const Json report = Report::Build();
    EXPECT_EQ(MemberNames(report), (std::vector<std::string>{"frames", "scene", "gameState", "money", "kills", "errors", "warnings"}));
    EXPECT_EQ(report["frames"], 4);
    // No scene has been loaded in this test.
    EXPECT_EQ(report["scene"], -1);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["warnings"], 1);
}

TEST_F(ReportTest, AMemberAddedAgainIsReplacedInItsPlace) {
    Report::AddMember("a", [] { return Json(1); });
    Report::AddMember("b", [] { return Json(1); });
    Report::AddMember("a", [] { return Json(2); });
    const Json report = Report::Build();
    EXPECT_EQ(MemberNames(report), (std::vector<std::string>{"frames", "scene", "a", "b", "errors", "warnings"}));
    EXPECT_EQ(report["a"], 2);
    Report::RemoveMember("c");  // no such member: nothing happens
    Report::RemoveMember("b");
    EXPECT_EQ(MemberNames(Report::Build()), (std::vector<std::string>{"frames", "scene", "a", "errors", "warnings"}));
}

TEST_F(ReportTest, AMemberWithoutAValueNowIsLeftOut) {
    bool inBattle = false;
    // The flag is captured by reference, so the same member goes from no value to 100 without
    // being added again.
    Report::AddMember("playerHP", [&inBattle] { return inBattle ? std::optional<Json>(100) : std::nullopt; });
    EXPECT_FALSE(Report::Build().contains("playerHP"));
    EXPECT_FALSE(Report::Read("playerHP"));
    inBattle = true;
    EXPECT_EQ(Report::Build()["playerHP"], 100);
    EXPECT_EQ(Report::Read("playerHP"), Json(100));
}

TEST_F(ReportTest, AThrowingMemberIsLoggedAndLeftOutAndTheOthersStillReport) {
    // The return type is spelled out because a body that only throws would otherwise give void.
    Report::AddMember("bad", []() -> std::optional<Json> { throw std::runtime_error("no state yet"); });
    Report::AddMember("good", [] { return Json(true); });
    const Json report = Report::Build();
    EXPECT_TRUE(log.Contains("Report member bad failed: no state yet"));
    EXPECT_FALSE(report.contains("bad"));
    EXPECT_EQ(report["good"], true);
    EXPECT_GE(report["errors"].get<int>(), 1);
    EXPECT_FALSE(Report::Read("bad"));
}

// A wait reads one member every frame: the others' work is not done for it.
TEST_F(ReportTest, ReadingAMemberRunsThatMemberAloneAndGivesWhatTheWholeReportGives) {
    std::map<std::string, int> runs;
    const auto counted = [&runs](std::string name, Json value) {
        // Name and value are copied into the member, which runs after this call has ended; only
        // the run counts are shared.
        Report::AddMember(name, [&runs, name, value] {
            ++runs[name];
            return value;
        });
    };
    counted("gameState", "GAME_STATE_MAP");
    counted("walkers", Json::array({Json{{"kind", 1}, {"x", 20}}}));
    counted("ratio", 0.25);
    Frames(3);
    const Json report = Report::Build();
    // The build ran each counted member too, so the counts start afresh before the single reads.
    runs.clear();
    for (const auto& item : report.items()) {
        SCOPED_TRACE(item.key());
        EXPECT_EQ(Report::Read(item.key()), item.value());
        for (const auto& [name, count] : runs) {
            EXPECT_EQ(count, name == item.key() ? 1 : 0) << name;
        }
        runs.clear();
    }
    EXPECT_FALSE(Report::Read("score"));
}

TEST_F(ReportTest, ResetDropsTheMembers) {
    Report::AddMember("a", [] { return Json(1); });
    Application::Reset();
    EXPECT_FALSE(Report::Build().contains("a"));
    EXPECT_FALSE(Report::Read("a"));
}

}  // namespace
