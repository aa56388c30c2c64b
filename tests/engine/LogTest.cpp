/*
 * Exercises the static Log through three outputs: LogCapture objects that hold lines in memory,
 * the warning and error counters, and stderr. Log's switches and counters belong to the whole
 * process, so the fixture starts a test quiet and with zero counts, and puts the quiet flag back
 * afterwards. The debug switch is not part of that, so a test that turns it on must also turn it
 * off. Stderr checks read the stream through gtest's own capture, which has to be started before
 * the lines are written.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Keeps test output clean and restores the mode the other suites expect.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasQuiet = Log::IsQuiet();
        Log::SetQuiet(true);
        // Counts carry over from earlier tests in the same process, and the counter tests expect
        // exact totals.
        Log::ResetCounts();
    }
    void TearDown() override { Log::SetQuiet(wasQuiet); }

    bool wasQuiet = false;
};

} // namespace

TEST_F(LogTest, CaptureRecordsEachLineWithItsLevelInOrder) {
    const LogCapture capture;
    Log::Info("loading Config/Mission");
    Log::Warning("missing key Gold");
    Log::Error("bad line 12");
    Log::Write(LogLevel::Info, "done");

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "loading Config/Mission");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "bad line 12");
    EXPECT_EQ(lines[3].text, "done");
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("line 1"));
    EXPECT_FALSE(capture.Contains("Silver"));
}

TEST_F(LogTest, CaptureSeesOnlyLinesWrittenWhileAliveAndClearEmptiesIt) {
    Log::Info("before");
    LogCapture capture;
    Log::Info("during");
    EXPECT_FALSE(capture.Contains("before"));
    capture.Clear();
    EXPECT_TRUE(capture.lines().empty());
    Log::Info("after clear");
    // One line, not zero: Clear drops what was recorded but leaves the capture listening.
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(LogTest, NestedCapturesAllRecordAndOuterOutlivesInner) {
    const LogCapture outer;
    Log::Info("one");
    {
        const LogCapture inner;
        Log::Warning("two");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    Log::Error("three");
    // Three lines show that ending the inner capture removed only itself; one came before it, one
    // during and one after.
    EXPECT_EQ(outer.lines().size(), 3u);
}

TEST_F(LogTest, CountersCountErrorsAndWarningsUntilReset) {
    Log::Error("a");
    Log::Error("b");
    Log::Warning("c");
    Log::Info("d");
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(Log::WarningCount(), 1);
    Log::ResetCounts();
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(Log::WarningCount(), 0);
}

TEST_F(LogTest, LinesFromSeveralThreadsAreAllRecordedWhole) {
    const LogCapture capture;
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < linesPerThread; ++i) {
                Log::Warning("answer from worker");
            }
        });
    }
    // Join before reading: until the workers end, the totals are still moving, and destroying a
    // joinable std::thread would terminate the program.
    for (auto& thread : threads) {
        thread.join();
    }
    // 4 threads times 200 lines gives 800; a lost update in the list or the counter would show as
    // a smaller number.
    EXPECT_EQ(capture.Count(LogLevel::Warning), static_cast<std::size_t>(threadCount * linesPerThread));
    EXPECT_EQ(Log::WarningCount(), threadCount * linesPerThread);
    for (const auto& line : capture.lines()) {
        ASSERT_EQ(line.text, "answer from worker");
    }
}

TEST_F(LogTest, StderrGetsLevelPrefixedLinesUnlessQuiet) {
    Log::SetQuiet(false);
    ::testing::internal::CaptureStderr();
    Log::Info("start");
    Log::Warning("slow");
    Log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] start\n[warning] slow\n[error] broken\n");

    Log::SetQuiet(true);
    const LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::Error("hidden");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Contains("hidden"));
}

// Debug lines are the per-shot detail: stderr shows them only when asked, captures always.
TEST_F(LogTest, DebugLinesReachStderrOnlyWhenAskedAndCapturesAlways) {
    Log::SetQuiet(false);
    ::testing::internal::CaptureStderr();
    Log::Debug("a tracer");
    Log::Info("a battle");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] a battle\n");

    Log::SetDebug(true);
    ::testing::internal::CaptureStderr();
    Log::Debug("a tracer");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] a tracer\n");
    Log::SetDebug(false);

    // Created after the earlier debug lines, so it holds just "a hit" and the size below is 1.
    const LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::Debug("a hit");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

// A costly line is built only when some sink takes it.
TEST_F(LogTest, DebugIsWantedOnlyWhileACaptureLivesOrStderrShowsIt) {
    // Wanted means a capture is alive, or debug is on and quiet is off. The fixture has set quiet
    // and no capture exists yet, so nothing would take the line.
    EXPECT_FALSE(Log::DebugWanted());
    {
        const LogCapture capture;
        EXPECT_TRUE(Log::DebugWanted());
    }
    EXPECT_FALSE(Log::DebugWanted());
    Log::SetDebug(true);
    EXPECT_FALSE(Log::DebugWanted()) << "quiet: stderr takes nothing";
    Log::SetQuiet(false);
    EXPECT_TRUE(Log::DebugWanted());
    Log::SetDebug(false);
    EXPECT_FALSE(Log::DebugWanted());
}
