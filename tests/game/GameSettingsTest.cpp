// The installation's settings file: members taken within their ranges, each refusal named,
// and a file larger than a settings file can be left unread.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/GameSettings.h"

namespace holdout::testing {
namespace {

using engine::LogLevel;

// Writes settings text into a scratch data folder, reads it back through GameSettings::Read and
// checks both the members taken and what was logged. SetUp points the platform's data directory at
// the folder before a test body runs, so Read finds the file that Write left there. A test may
// write and read several times in a row, as each Write replaces the file. The tests that loop
// clear the inherited log for each case, because they count or search its lines.
class GameSettingsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("holdout-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetDataDir(folder);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Truncating drops the tail of a longer earlier file, and binary mode keeps the byte count
    // equal to the text's, which the size test relies on.
    void Write(const std::string& text) const {
        std::ofstream(folder / GameSettings::fileName, std::ios::trunc | std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

TEST_F(GameSettingsTest, NumbersOutsideTheirRangesAreRefusedByNameAndLeaveTheDefault) {
    struct Case {
        const char* member;
        const char* value;
        int giftCodeMaxLength;
        float requestTimeoutSeconds;
    };
    // The expected values come from a default-built object, so the cases still hold when a default
    // changes.
    const GameSettings defaults;
    const int gift = defaults.giftCodeMaxLength;
    const float timeout = defaults.requestTimeoutSeconds;
    // 257 and 3601 lie one past the largest accepted values, and 1e39 is beyond what a float can
    // hold.
    const Case cases[] = {
        {"giftCodeMaxLength", "1e10", gift, timeout},
        {"giftCodeMaxLength", "10000000000", gift, timeout},
        {"giftCodeMaxLength", "2.5", gift, timeout},
        {"giftCodeMaxLength", "0", gift, timeout},
        {"giftCodeMaxLength", "-3", gift, timeout},
        {"giftCodeMaxLength", "257", gift, timeout},
        {"giftCodeMaxLength", "\"12\"", gift, timeout},
        {"requestTimeoutSeconds", "1e16", gift, timeout},
        {"requestTimeoutSeconds", "1e39", gift, timeout},
        {"requestTimeoutSeconds", "0", gift, timeout},
        {"requestTimeoutSeconds", "-1", gift, timeout},
        {"requestTimeoutSeconds", "3601", gift, timeout},
        {"requestTimeoutSeconds", "true", gift, timeout},
        {"serverHost", "5", gift, timeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.value);
        log.Clear();
        // The value goes in unquoted, so the case "\"12\"" yields a JSON string and 12 would yield
        // a number.
        Write(std::string("{\"") + c.member + "\": " + c.value + "}");
        const GameSettings settings = GameSettings::Read();
        EXPECT_EQ(settings.giftCodeMaxLength, c.giftCodeMaxLength);
        EXPECT_EQ(settings.requestTimeoutSeconds, c.requestTimeoutSeconds);
        EXPECT_TRUE(settings.serverHost.empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(std::string("\"") + c.member + "\" in settings.json has the wrong kind of value"));
    }
}

TEST_F(GameSettingsTest, NumbersWithinTheirRangesAreTakenWithoutAWord) {
    Write(R"({"giftCodeMaxLength": 256, "requestTimeoutSeconds": 0.5, "serverHost": "game.example.com"})");
    GameSettings settings = GameSettings::Read();
    EXPECT_EQ(settings.giftCodeMaxLength, 256);
    EXPECT_FLOAT_EQ(settings.requestTimeoutSeconds, 0.5f);
    EXPECT_EQ(settings.serverHost, "game.example.com");
    // The other ends of both ranges; the host is left out, which must not be logged either.
    Write(R"({"giftCodeMaxLength": 1, "requestTimeoutSeconds": 3600})");
    settings = GameSettings::Read();
    EXPECT_EQ(settings.giftCodeMaxLength, 1);
    EXPECT_FLOAT_EQ(settings.requestTimeoutSeconds, 3600.0f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameSettingsTest, AFileLargerThanASettingsFileIsLeftUnreadWithAWarning) {
    const std::string member = R"({"serverHost": "game.example.com", "padding": ")";
    const std::string end = "\"}";
    for (const size_t bytes : {size_t{64 * 1024}, size_t{64 * 1024 + 1}}) {
        SCOPED_TRACE(bytes);
        log.Clear();
        // The padding fills what the two ends leave, so the file is exactly 65536 bytes, still
        // read, or 65537, refused.
        Write(member + std::string(bytes - member.size() - end.size(), 'x') + end);
        const bool taken = bytes <= 64 * 1024;
        EXPECT_EQ(GameSettings::Read().serverHost.empty(), !taken);
        EXPECT_EQ(log.Contains("bytes; the defaults hold"), !taken);
    }
}

}  // namespace
}  // namespace holdout::testing
