// The game's toolbox: texts, formats, the counters since 2011, the device identifier and the
// shot hit tests.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/FastCollider.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/controller/VelocityParam.h"

namespace holdout {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Vector3;

// ---- texts and numbers -------------------------------------------------------------------

TEST(KvUtilFormatTest, NumbersAreGroupedByThreeWithTheSignBeforeTheFirstDigit) {
    // The row for -123 guards the sign: it has three digits, so no comma may follow the minus.
    // INT_MIN is here because its positive value does not fit in an int, so negating it before
    // formatting would overflow.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},         {-123, "-123"},       {1000, "1,000"},
        {-1234, "-1,234"},  {100000, "100,000"},  {1234567, "1,234,567"}, {INT_MIN, "-2,147,483,648"},
        {INT_MAX, "2,147,483,647"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvUtil::GetStringFormatNum(c.value), c.text) << c.value;
    }
}

TEST(KvUtilFormatTest, DamageShowsThousandsWithACutHundredsDigitThenGroupedThousands) {
    // The hundreds digit is cut, not rounded: 1299 gives 1.2 k and 9999 gives 9.9 k, never 10.0 k.
    // From 10000 on only whole thousands remain and are grouped, so 1234567 becomes 1234 and
    // prints as 1,234 k.
    const struct {
        int damage;
        const char* text;
    } cases[] = {
        {-5, "-5"},          {999, "999"},         {1000, "1.0 k"},  {1234, "1.2 k"},        {1299, "1.2 k"},
        {9999, "9.9 k"},     {10000, "10 k"},      {12345, "12 k"},  {1234567, "1,234 k"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvUtil::GetStringDamage(c.damage), c.text) << c.damage;
    }
}

TEST(KvUtilFormatTest, CountdownsOfSecondsLeaveOutZeroHours) {
    // Zero and negative input still print all three fields; the hours are dropped only from 1 to
    // 3599 seconds. Hours do not wrap at a day: 360000 / 3600 gives 100.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {-3, "00 : 00 : 00"},    {0, "00 : 00 : 00"},   {59, "00 : 59"},         {61, "01 : 01"},
        {3599, "59 : 59"},       {3600, "01 : 00 : 00"}, {36000, "10 : 00 : 00"}, {360000, "100 : 00 : 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvUtil::TimeToString(c.seconds), c.text) << c.seconds;
    }
}

TEST(KvUtilFormatTest, CountdownsOfTicksReadWholeSeconds) {
    // The int64_t type matters, because it picks the tick overload of TimeToString: a value of 1
    // reads 00 : 00 here, where an int 1 would be a whole second. One tick is already more than
    // zero, so it prints two fields while 0 prints three. In the last row the clock folds the day
    // into the hours, 24 + 1 = 25, and the day text keeps it apart.
    const struct {
        int64_t ticks;
        const char* clock;
        const char* days;
    } cases[] = {
        {0, "00 : 00 : 00", "00 : 00 : 00 : 00"},
        {1, "00 : 00", "00 : 00 : 00 : 00"},
        {61 * Clock::TicksPerSecond + 9'999'999, "01 : 01", "00 : 00 : 01 : 01"},
        {Clock::TicksPerHour, "01 : 00 : 00", "00 : 01 : 00 : 00"},
        {Clock::TicksPerDay + Clock::TicksPerHour + Clock::TicksPerMinute + Clock::TicksPerSecond, "25 : 01 : 01",
         "01 : 01 : 01 : 01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvUtil::TimeToString(c.ticks), c.clock) << c.ticks;
        EXPECT_EQ(KvUtil::TimeToDayString(c.ticks), c.days) << c.ticks;
    }
}

TEST(KvUtilFormatTest, CountryCodesNameTheirLanguage) {
    // The two lookups do not accept the same codes: BRA_POR and TUR have a name of their own, yet
    // their language falls back to US. Matching is case-sensitive, so "de" ends at English just as
    // the empty code does.
    const struct {
        const char* code;
        Country_Use_Lang lang;
        const char* name;
    } cases[] = {
        {"DE", Country_Use_Lang::DE, "German"},          {"CN", Country_Use_Lang::CNS, "Chinese (S)"},
        {"CNS", Country_Use_Lang::CNS, "Chinese (S)"},   {"CNT", Country_Use_Lang::CNT, "Chinese (T)"},
        {"BR", Country_Use_Lang::BRA_POR, "Portuguese"}, {"PT", Country_Use_Lang::BRA_POR, "Portuguese"},
        {"BRA_POR", Country_Use_Lang::US, "Portuguese"}, {"TR", Country_Use_Lang::TUR, "Turkish"},
        {"TUR", Country_Use_Lang::US, "Turkish"},        {"VN", Country_Use_Lang::VN, "Vietnamese"},
        {"US", Country_Use_Lang::US, "English"},         {"", Country_Use_Lang::US, "English"},
        {"de", Country_Use_Lang::US, "English"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvUtil::GetLangCountryByCode(c.code), c.lang) << c.code;
        EXPECT_EQ(KvUtil::GetNameCountryByCode(c.code), c.name) << c.code;
    }
}

// ---- the counters since 1 January 2011 ---------------------------------------------------

class MilestoneTest : public enginetest::EngineTest {
protected:
    // The clock's fixed time and offset are static and would outlive the test, so both are put
    // back before the base fixture is torn down.
    void TearDown() override {
        Clock::UseSystemClock();
        Clock::ResetUtcOffset();
        EngineTest::TearDown();
    }
    // The fixed clock takes UTC, so the offset is subtracted from the wanted local time. With 120
    // minutes, 00:01:30 on 1 January 2011 is set as 22:01:30 on 31 December 2010.
    static void LocalNowIs(const DateTime& local, int offsetMinutes = 0) {
        Clock::SetUtcOffsetMinutes(offsetMinutes);
        Clock::SetFixed(local.ToTicks() - offsetMinutes * Clock::TicksPerMinute);
    }
    // Noon at offset 0 keeps the date well away from both midnights. The call moves the shared
    // clock and leaves it there, so a test that needs another time has to set it again.
    static int DayOn(int year, int month, int day) {
        LocalNowIs({year, month, day, 12});
        return KvUtil::GetNumberOfDayFromMilestone();
    }
};

TEST_F(MilestoneTest, DayNumbersCountCalendarDaysFromOneOnTheFirstOfJanuary2011) {
    // The rows sit on both sides of year ends, where a wrong leap day shows. 2011 has 365 days and
    // 2012 has 366, so 31 December 2012 is 365 + 366 = 731; the five years to the end of 2015 hold
    // one leap day, 5 * 365 + 1 = 1826.
    const struct {
        DateTime date;
        int day;
    } cases[] = {
        {{2011, 1, 1}, 1},     {{2011, 12, 31}, 365}, {{2012, 1, 1}, 366},   {{2012, 12, 31}, 731},
        {{2013, 1, 1}, 732},   {{2015, 12, 31}, 1826}, {{2016, 1, 1}, 1827}, {{2024, 12, 31}, 5114},
        {{2025, 1, 1}, 5115},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayOn(c.date.year, c.date.month, c.date.day), c.day) << c.date.ToDefaultString();
    }
}

TEST_F(MilestoneTest, TheDayNumberGrowsByOneAcrossEveryYearEndOfLeapAndCommonYears) {
    for (int year = 2011; year <= 2040; ++year) {
        SCOPED_TRACE(year);
        const int lastDay = DayOn(year, 12, 31);
        EXPECT_EQ(DayOn(year + 1, 1, 1), lastDay + 1);
        // Both ends count as days, hence the + 1: for 2012 it is 731 - 366 + 1 = 366.
        EXPECT_EQ(lastDay - DayOn(year, 1, 1) + 1, DateTime::IsLeapYear(year) ? 366 : 365);
    }
}

TEST_F(MilestoneTest, DaysFollowTheLocalDateAndADayOfTheYearCountsInTheCurrentYear) {
    // 23:30 on 31 December in UTC is already New Year's Day an hour east.
    LocalNowIs({2025, 1, 1, 0, 30}, 60);
    EXPECT_EQ(KvUtil::GetNumberOfDayFromMilestone(), 5115);
    EXPECT_EQ(KvUtil::GetNumberOfDayFromMilestone(1), 5115);
    // The argument is a day of the current local year counted from one, so day 32 is 1 February:
    // 5115 + 31 = 5146.
    EXPECT_EQ(KvUtil::GetNumberOfDayFromMilestone(32), 5146);
}

TEST_F(MilestoneTest, TimeCountersAreWholeUnitsFromLocalMidnightCutTowardZero) {
    // The second and third rows have the same local time at different offsets and must give equal
    // counters, as the milestone is midnight on the local clock. Half a second before it gives
    // -500 milliseconds but 0 seconds, where rounding down would give -1.
    const struct {
        DateTime local;
        int offsetMinutes;
        int64_t milliseconds;
        int64_t seconds;
        int64_t minutes;
    } cases[] = {
        {{2011, 1, 1}, 0, 0, 0, 0},
        {{2011, 1, 1, 0, 1, 30, 250}, 0, 90'250, 90, 1},
        {{2011, 1, 1, 0, 1, 30, 250}, 120, 90'250, 90, 1},
        {{2010, 12, 31, 23, 59, 59, 500}, 0, -500, 0, 0},
        {{2011, 1, 2}, -300, 86'400'000, 86'400, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local.ToDefaultString());
        LocalNowIs(c.local, c.offsetMinutes);
        EXPECT_EQ(KvUtil::GetNumberOfMiliSecondsFromMilestone(), c.milliseconds);
        EXPECT_EQ(KvUtil::GetNumberOfSecondsFromMilestone(), c.seconds);
        EXPECT_EQ(KvUtil::GetNumberOfMinutesFromMilestone(), c.minutes);
    }
}

// ---- the device identifier ---------------------------------------------------------------

class DeviceIdentifierTest : public enginetest::EngineTest {
protected:
    // The identifier is kept in PlayerPrefs, so a store must be open before a test asks for it. A
    // new one in memory holds no identifier yet and leaves no file behind.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        EngineTest::TearDown();
    }
};

TEST_F(DeviceIdentifierTest, IsMadeOnceAtRandomAndKeptUnderItsOwnKey) {
    // Held by reference on purpose, so that the address can be compared with that of a second call
    // below.
    const std::string& first = KvUtil::UDID::deviceUniqueID();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, "DORAZ9");
    // Equal addresses prove more than equal texts: the second call hands out the same string
    // object and does not build or read another.
    EXPECT_EQ(&KvUtil::UDID::deviceUniqueID(), &first) << "the same text for the rest of the run";
    EXPECT_EQ(engine::PlayerPrefs::GetString(KvUtil::UDID::storedKey), first);
    EXPECT_NE(std::string(KvUtil::UDID::storedKey), "udid") << "clearing the progress deletes the record's key";
}

TEST_F(DeviceIdentifierTest, ALaterRunReadsTheStoredOneAndAnotherInstallationMakesItsOwn) {
    // A copy, not a reference as in the test above, so the comparison keeps the old text whatever
    // Reset does to the string held in memory.
    const std::string first = KvUtil::UDID::deviceUniqueID();
    // Reset stands for the end of a run. Without it the next call would return the text already
    // held in memory and the store would not be put to the test.
    engine::Application::Reset();
    engine::PlayerPrefs::DeleteKey("udid");
    EXPECT_EQ(KvUtil::UDID::deviceUniqueID(), first);

    // Both steps are needed to act as another installation: with Reset alone the stored identifier
    // would be read back, and with a new store alone the text in memory would still answer.
    engine::Application::Reset();
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::OpenInMemory();
    EXPECT_NE(KvUtil::UDID::deviceUniqueID(), first);
}

// A first start killed at any point of making its store: the next start opens cleanly with the
// defaults, and with the same identifier once its save was done.
TEST_F(DeviceIdentifierTest, AFirstStartKilledAnywhereLeavesAStoreThatOpensWithDefaultsOrTheSavedIdentifier) {
    // The names "created", "log" and "table" are reported by the store through onNewStoreStep
    // while Open runs. The child calls "opened" and "saved" itself further down. Only the last
    // case dies after the identifier has been saved.
    struct Case {
        const char* killedAt;
        bool identifierSaved;
    };
    // The steps of building the new file, then Open returned, then the identifier's save done.
    const Case cases[] = {
        {"created", false}, {"log", false}, {"table", false}, {"opened", false}, {"saved", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killedAt);
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-first-start-XXXXXX").string();
        // mkdtemp writes the directory's real name over the six X characters, so it needs a
        // writable string, and dataDir may be taken from the pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const std::filesystem::path dataDir = pattern;
        // The child's memory is lost when it is killed, so the identifier it made comes back
        // through this pipe. It has to exist before the fork for both processes to hold its ends.
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        // The start runs in a process of its own so that it can really be killed while the test
        // lives on to open what was left on disk.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(told[0]);
            const std::string killedAt = c.killedAt;
            // SIGKILL cannot be caught, so no destructor, exit handler or buffered write gets a
            // chance to tidy the store, much as when the system ends the game.
            const auto killHere = [&killedAt](std::string_view step) {
                if (step == killedAt) {
                    raise(SIGKILL);
                }
            };
            engine::PlayerPrefs::Faults faults;
            // The hook has to be in place before Open, which reports the steps while it builds the
            // file. It is set in the child only, so the parent's later Open of the same directory
            // is not killed.
            faults.onNewStoreStep = killHere;
            engine::PlayerPrefs::InjectFaults(faults);
            engine::PlayerPrefs::Open(dataDir);
            killHere("opened");
            const std::string& identifier = KvUtil::UDID::deviceUniqueID();
            // The text goes out before the "saved" kill, because the parent needs it for its
            // comparison. Anything short of a full write leaves with an ordinary exit, which the
            // parent's check for SIGKILL turns into a failure.
            if (write(told[1], identifier.data(), identifier.size()) != static_cast<ssize_t>(identifier.size())) {
                _exit(1);
            }
            killHere("saved");
            // Reached only when no step matched, for example after a step was renamed in the
            // store. _exit keeps the child from going on to run the remaining tests as a second
            // copy of the test program.
            _exit(1);
        }
        // The parent must give up its own write end. While it stayed open, the read below would
        // wait forever in the cases where the child dies without writing.
        close(told[1]);
        // Twice the expected 32 characters, so that an identifier that came out too long fails the
        // size check instead of being cut to fit.
        std::string saved(64, '\0');
        const ssize_t got = read(told[0], saved.data(), saved.size());
        close(told[0]);
        // read returns 0 when the child died before writing and -1 on an error; both become an
        // empty text.
        saved.resize(got > 0 ? static_cast<size_t>(got) : 0);
        int status = 0;
        // Waiting also makes sure the child is gone before the parent opens the same directory.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Shows that the child died at the chosen step. A normal exit would mean that the case
        // tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The capture begins right before the second start, so the counts below hold only what
        // this Open logs.
        const engine::LogCapture capture;
        engine::PlayerPrefs::Open(dataDir);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        // A quiet log alone would not be enough: the store must also report that nothing was moved
        // aside and that it did not fall back to memory, since either would lose what was saved.
        EXPECT_TRUE(engine::PlayerPrefs::LastOpen().movedAside.empty());
        EXPECT_TRUE(engine::PlayerPrefs::LastOpen().memoryOnlyReason.empty());
        if (c.identifierSaved) {
            EXPECT_EQ(saved.size(), 32u);
            EXPECT_EQ(KvUtil::UDID::deviceUniqueID(), saved);
        } else {
            // The key is looked up directly, because asking for deviceUniqueID would make and
            // store a new identifier and so hide whether one was there.
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(KvUtil::UDID::storedKey));
        }
        // The store takes saves as any other.
        engine::PlayerPrefs::SetInt("Gold", 7);
        EXPECT_TRUE(engine::PlayerPrefs::Save());
        // Closing and opening again makes the value come from the file and not from the store
        // still held in memory.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dataDir);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Gold"), 7);
        engine::PlayerPrefs::Close();
        // After the "saved" case the parent holds an identifier in memory. Reset drops it, so it
        // cannot reach a later case or a child forked from this process.
        engine::Application::Reset();
        std::filesystem::remove_all(dataDir);
    }
    engine::PlayerPrefs::InjectFaults({});
    // The loop closes its last store, so one is opened again to leave things as SetUp did and give
    // TearDown a store to close.
    engine::PlayerPrefs::OpenInMemory();
}

TEST_F(DeviceIdentifierTest, AStoredTextThatIsNoIdentifierIsReplaced) {
    // The bad text has to be stored before the first call, since the identifier is then kept for
    // the rest of the run. It has six characters, where a valid one has 32 hexadecimal digits.
    engine::PlayerPrefs::SetString(KvUtil::UDID::storedKey, "DORAZ9");
    EXPECT_NE(KvUtil::UDID::deviceUniqueID(), "DORAZ9");
    EXPECT_EQ(KvUtil::UDID::deviceUniqueID().size(), 32u);
}

// ---- texts, items and speeds through the hub ---------------------------------------------

class KvUtilHubTest : public testing::HubStartTest {
protected:
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        // One header serves both text tables: the id and fourteen languages, separated by tabs.
        // Row 8 leaves German empty on purpose, to show what happens when a translation is absent.
        const std::string header =
            "id\tEnglish\tGerman\tRussian\tFrench\tItalian\tJapanese\tTChinese\tSChinese\tSpanish\tThai\tKorean\t"
            "Vietnamese\tPortuguese\tTurkish";
        testing::ProvideTable("Config/ConfigResourceString",
                              {header, "7\tCancel\tAbbrechen\tru\tfr\tit\tja\ttc\tsc\tes\tth\tko\tvi\tpt\ttr",
                               "8\tPlay now\t\tru\tfr\tit\tja\ttc\tsc\tes\tth\tko\tvi\tpt\ttr"});
        // "Cancel" stands in both text tables with different German words, so the result tells
        // which one answered: "Statisch" from here, "Abbrechen" from the other.
        testing::ProvideTable("Config/LocalizeStaticText/ConfigLocalizeStatic",
                              {header, "1\tCancel\tStatisch\tru\tfr\tit\tja\ttc\tsc\tes\tth\tko\tvi\tpt\ttr"});
        // Types 1 and 4 are expected to give a path, types 2 and 3 none. Id 5 is left out so that
        // a test can ask for a row that does not exist.
        testing::ProvideTable("Config/ConfigEquipment", {"EquipmentId\tEquipmentType\tSourceName\tHp\tDamage",
                                                         "1\t1\tHelmet\t50\t0", "2\t4\tRiot\t200\t0",
                                                         "3\t2\tOther\t10\t0", "4\t3\tOther\t10\t0"});
        testing::ProvideTable("Config/Effect/ConfigEff", {"id\ttype\tpath\tdes\tnum", "82\tsound\tSounds/UI/click\tc\t0"});
        // The rows are built for the tier numbers: 1 is alone with its objectiveType, 2 and 3
        // share type 5, and 4 is alone but has a loop of 25, which makes it repeat.
        testing::ProvideTable(
            "Config/ConfigAchievement",
            {"achievementId\tnameId\tdescId\tobjectiveType\t_counter\tIdObject\tIdObjectName\trewardGold\ticonName\t"
             "skull\tisFeedFB\tfeedFBPayMoney\tloop",
             "1\t7\t1\t1\t100\t0\t0\t5\ti\t1\tfalse\t0\t0", "2\t7\t1\t5\t100\t0\t0\t5\ti\t1\tfalse\t0\t0",
             "3\t7\t1\t5\t100\t0\t0\t5\ti\t2\tfalse\t0\t0", "4\t7\t1\t7\t100\t0\t0\t5\ti\t1\tfalse\t0\t25"});
    }
    // A text depends on both the language and isClickPlay, and the hub keeps them from one case to
    // the next, so each case sets the two together.
    void Speak(Country_Use_Lang lang, bool playing) {
        hub->SetLangUseByCountry(static_cast<int>(lang));
        hub->isClickPlay = playing;
    }
};

TEST_F(KvUtilHubTest, TextsByIdStayEnglishUntilThePlayerLeavesTheStartMenu) {
    // An empty translation is returned as it is, without falling back to English. None and Count
    // are no real languages and give English, and an unknown id gives "E:" with the number, which
    // makes a missing row visible on screen.
    const struct {
        Country_Use_Lang lang;
        bool playing;
        int id;
        const char* text;
    } cases[] = {
        {Country_Use_Lang::DE, false, 7, "Cancel"},
        {Country_Use_Lang::DE, true, 7, "Abbrechen"},
        {Country_Use_Lang::DE, true, 8, ""},
        {Country_Use_Lang::TUR, true, 7, "tr"},
        {Country_Use_Lang::US, true, 7, "Cancel"},
        {Country_Use_Lang::None, true, 7, "Cancel"},
        {Country_Use_Lang::Count, true, 7, "Cancel"},
        {Country_Use_Lang::DE, true, 99999, "E:99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.lang)) + " " + std::to_string(c.id));
        Speak(c.lang, c.playing);
        EXPECT_EQ(KvUtil::GetString(c.id), c.text);
    }
}

TEST_F(KvUtilHubTest, EnglishTextsAreTranslatedFromTheStaticTableFirstThenTheTextTable) {
    // The search ignores case: "cancel" and "PLAY NOW" find their rows. "Play now" is only in the
    // text table, so it proves the second lookup. Words found in neither table come back
    // unchanged.
    const struct {
        Country_Use_Lang lang;
        bool playing;
        const char* english;
        const char* text;
    } cases[] = {
        {Country_Use_Lang::DE, false, "Cancel", "Cancel"},
        {Country_Use_Lang::DE, true, "cancel", "Statisch"},
        {Country_Use_Lang::DE, true, "PLAY NOW", ""},
        {Country_Use_Lang::FR, true, "Play now", "fr"},
        {Country_Use_Lang::US, true, "Play now", "Play now"},
        {Country_Use_Lang::Count, true, "Play now", "Play now"},
        {Country_Use_Lang::DE, true, "Unknown words", "Unknown words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        Speak(c.lang, c.playing);
        EXPECT_EQ(KvUtil::GetString(std::string(c.english)), c.text);
    }
}

TEST_F(KvUtilHubTest, AchievementNamesCarryATierNumberWhenTheyRepeatOrShareTheirKind) {
    Speak(Country_Use_Lang::US, true);
    // Achievement 4 has been repeated three times. With the skull of 2 passed below, its number is
    // 2 + 3 = 5; the table's own skull of 1 would give 4.
    hub->userData.achievementLoopCount.Set(4, 3);
    EXPECT_EQ(KvUtil::GetNameAchievement(7, 1, 1), "Cancel") << "alone of its kind and not repeating";
    EXPECT_EQ(KvUtil::GetNameAchievement(7, 2, 1), "Cancel 1") << "shares its kind";
    EXPECT_EQ(KvUtil::GetNameAchievement(7, 4, 2), "Cancel 5") << "repeats: the skull plus the repetitions";
    // The name id 7 exists, but achievement 99 does not, and the missing achievement decides: the
    // result is empty.
    EXPECT_EQ(KvUtil::GetNameAchievement(7, 99, 1), "");
}

TEST_F(KvUtilHubTest, PathsOfEquipmentAndEffectsComeFromTheirTables) {
    // The folder comes from the equipment type, Hat for 1 and Shield for 4, and the last part from
    // SourceName.
    EXPECT_EQ(KvUtil::GetEquipmentSourcePath(1), "Prefab/Equipment/Hat/Helmet");
    EXPECT_EQ(KvUtil::GetEquipmentSourcePath(2), "Prefab/Equipment/Shield/Riot");
    EXPECT_EQ(KvUtil::GetEquipmentSourcePath(3), "");
    EXPECT_EQ(KvUtil::GetEquipmentSourcePath(4), "");
    EXPECT_EQ(KvUtil::GetEquipmentSourcePath(5), "");
    EXPECT_EQ(KvUtil::GetPathEffByID(static_cast<EffectID>(82)), "Sounds/UI/click");
    EXPECT_EQ(KvUtil::GetPathEffByID(static_cast<EffectID>(83)), "");
}

TEST_F(KvUtilHubTest, AnItemNotOwnedIsAtTheStartingLevel) {
    hub->userData.inventory.Set(12, 4);
    EXPECT_EQ(KvUtil::GetLevelItem(12), 4);
    EXPECT_EQ(KvUtil::GetLevelItem(77), 0);
}

TEST_F(KvUtilHubTest, MovingSpeedsAreDrawnFromTheRatesOfTheDifficulty) {
    VelocityParam::FAST = 3.0f;
    VelocityParam::NORMAL = 2.0f;
    VelocityParam::SLOW = 1.0f;
    // Rates of 0 and 1 take the chance out of the draw: every random number must give FAST for
    // difficulty 1 and NORMAL for 2 and 3. The three speeds differ, so a result shows which branch
    // was taken.
    VelocityParam::RATE_EASY_FAST = 1.0f;
    VelocityParam::RATE_EASY_NORMAL = 0.0f;
    VelocityParam::RATE_NORMAL_FAST = 0.0f;
    VelocityParam::RATE_NORMAL_NORMAL = 1.0f;
    hub->random = engine::SystemRandom(7);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(KvUtil::GetMovingTimeZombie(1), 3.0f);
        EXPECT_EQ(KvUtil::GetMovingTimeZombie(2), 2.0f);
        EXPECT_EQ(KvUtil::GetMovingTimeZombie(3), 2.0f);
        EXPECT_EQ(KvUtil::GetMovingTimeZombie(4), 1.0f) << "other difficulties have no rates";
    }
}

// ---- shot hit tests ----------------------------------------------------------------------

// A ball-shaped volume: enough geometry for the tests to tell hits from misses.
class BallVolume : public FastCollider {
public:
    // The point is written on a miss too, so callers must go by the return value. The comparison
    // is strict: a line that just touches the ball misses.
    bool IsLineSegmentIntersect(const Vector3& lineStart, const Vector3& lineEnd, Vector3& intersectPt) override {
        intersectPt = Closest(lineStart, lineEnd);
        return Vector3::Distance(intersectPt, center) < radius;
    }
    // Gives two points: intersectPt on the shot's line and ptCollider on the ball's surface
    // towards that line. A ball 0.8 aside with radius 0.5 is missed at thickness 0 but hit at 0.5,
    // as 0.8 < 1.0.
    bool IsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float thickness, Vector3& intersectPt,
                                Vector3& ptCollider) override {
        intersectPt = Closest(lineStart, lineEnd);
        ptCollider = center + (intersectPt - center).normalized() * radius;
        return Vector3::Distance(intersectPt, center) < radius + thickness;
    }

    Vector3 center;
    float radius = 0.5f;

private:
    // Projects the centre onto the line and clamps the share to 0..1, which keeps the point within
    // the segment. For a centre at (0.8, 0, 8) and a line from z 0 to 20, t is 160 / 400 = 0.4 and
    // the point is (0, 0, 8). The two ends must differ, or the division is by zero.
    Vector3 Closest(const Vector3& a, const Vector3& b) const {
        const Vector3 line = b - a;
        const float t = engine::Mathf::Clamp01(Vector3::Dot(center - a, line) / Vector3::Dot(line, line));
        return a + line * t;
    }
};

class ShotTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KvUtil::NameLayers();
    }
    // The ball is placed through its own center field and the object's transform stays untouched,
    // since the volume's tests read only center and radius.
    static BallVolume* Ball(float x, float z, float radius = 0.5f) {
        auto* ball = engine::GameObject::Create("Ball")->AddComponent<BallVolume>();
        ball->center = Vector3(x, 0.0f, z);
        ball->radius = radius;
        return ball;
    }
    // The box keeps its default size of one metre, so a shot along z meets its face half a metre
    // before the given z.
    static engine::BoxCollider* Box(const char* name, float z, KvLayer layer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(static_cast<int>(layer));
        object->transform().SetPosition({0.0f, 0.0f, z});
        return object->AddComponent<engine::BoxCollider>();
    }
    static std::vector<float> Distances(const std::vector<BulletHit>& hits) {
        std::vector<float> distances;
        for (const BulletHit& hit : hits) {
            distances.push_back(hit.distance);
        }
        return distances;
    }

    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 end{0.0f, 0.0f, 20.0f};
};

TEST_F(ShotTest, AHitGoesAfterTheHitsOfEqualDistance) {
    engine::Transform* marker = &engine::GameObject::Create("New")->transform();
    // The list must already be sorted by distance, as the new hit is placed by comparing with the
    // entries there. The old entries have no object, so the marker tells the new 5.0 from the old
    // one.
    std::vector<BulletHit> hits{{nullptr, {}, {}, 3.0f}, {nullptr, {}, {}, 5.0f}, {nullptr, {}, {}, 8.0f}};
    KvUtil::AddBulletHit({marker, {}, {}, 5.0f}, hits);
    ASSERT_EQ(Distances(hits), (std::vector<float>{3.0f, 5.0f, 5.0f, 8.0f}));
    EXPECT_EQ(hits[2].hitObject, marker);
    KvUtil::AddBulletHit({marker, {}, {}, 1.0f}, hits);
    EXPECT_EQ(hits.front().distance, 1.0f);
}

TEST_F(ShotTest, TheGunTestAppendsEveryLiveVolumeHitInArrayOrder) {
    BallVolume* near = Ball(0.0f, 4.0f);
    BallVolume* gone = Ball(0.0f, 6.0f);
    BallVolume* aside = Ball(0.8f, 8.0f);
    BallVolume* far = Ball(0.0f, 12.0f);
    // The destroyed ball lay right on the line and would be struck if it still counted. Its
    // pointer stays in the array, next to a null one, and both must be skipped.
    engine::Object::DestroyImmediate(&gone->gameObject());
    FastCollider* const volumes[] = {far, nullptr, gone, aside, near};

    // Each list starts with one entry, which shows whether a call appends or starts afresh:
    // GetColForGun keeps it, SimulateGetColForGun drops it.
    std::vector<Vector3> points{Vector3::one()};
    std::vector<FastCollider*> struck{nullptr};
    EXPECT_TRUE(KvUtil::GetColForGun(start, end, volumes, 0.0f, points, struck));
    EXPECT_EQ(struck, (std::vector<FastCollider*>{nullptr, far, near})) << "the caller's lists are added to";
    EXPECT_EQ(points[1], Vector3(0.0f, 0.0f, 12.0f));

    EXPECT_TRUE(KvUtil::SimulateGetColForGun(start, end, volumes, 0.5f, points, struck));
    EXPECT_EQ(struck, (std::vector<FastCollider*>{far, aside, near})) << "a thick shot also grazes the one aside";
    EXPECT_FALSE(KvUtil::SimulateGetColForGun(start, end, std::span<FastCollider* const>{}, 0.0f, points, struck));
}

TEST_F(ShotTest, TheConeTestDrawsEachCandidateOnceWithItsTouchedPoint) {
    BallVolume* a = Ball(0.1f, 4.0f);
    BallVolume* b = Ball(0.3f, 8.0f);
    BallVolume* c = Ball(0.0f, 12.0f);
    // Its distance of 2.0 from the line is within 1.6 + 0.5, so the thick line alone would hit it.
    // Seen from the start it lies 45 degrees off the line, while a and b lie only about 1.4 and
    // 2.1 degrees off.
    BallVolume* wide = Ball(2.0f, 2.0f, 1.6f);
    FastCollider* const volumes[] = {a, b, c, wide};
    std::vector<Vector3> points{Vector3::one()};
    std::vector<FastCollider*> struck{nullptr};
    EXPECT_TRUE(KvUtil::GetColForShotGun(start, end, volumes, 0.5f, points, struck, 10.0f, 10));
    ASSERT_EQ(struck.size(), 3u) << "the lists start afresh; the wide one is outside the cone";
    // The candidates are drawn, so their order is not fixed. The test counts each one and later
    // looks up where a ended up, without relying on an index.
    for (FastCollider* expected : {static_cast<FastCollider*>(a), static_cast<FastCollider*>(b),
                                   static_cast<FastCollider*>(c)}) {
        EXPECT_EQ(std::count(struck.begin(), struck.end(), expected), 1);
    }
    const size_t ofA = static_cast<size_t>(std::find(struck.begin(), struck.end(), a) - struck.begin());
    // The centre of a is at x 0.1 and the line at x 0, so the surface point towards the line is
    // 0.1 - 0.5 = -0.4.
    EXPECT_NEAR(points[ofA].x, -0.4f, 1e-5f) << "the touched point of the volume, not the one on the line";
    EXPECT_NEAR(points[ofA].z, 4.0f, 1e-5f);

    EXPECT_TRUE(KvUtil::GetColForShotGun(start, end, volumes, 0.5f, points, struck, 10.0f, 2));
    EXPECT_EQ(struck.size(), 2u);
    // The last argument caps the number of volumes struck. A cap of 0 returns false and still
    // empties the lists, so no result of the previous call remains.
    EXPECT_FALSE(KvUtil::GetColForShotGun(start, end, volumes, 0.5f, points, struck, 10.0f, 0));
    EXPECT_TRUE(struck.empty());
}

TEST_F(ShotTest, TheFirstVolumeIsTheNearestToTheGivenPointAndTheEarlierOfEquals) {
    BallVolume* far = Ball(0.0f, 12.0f);
    BallVolume* near = Ball(0.0f, 4.0f);
    // Same place as near but later in the array, so it loses the tie.
    BallVolume* twin = Ball(0.0f, 4.0f);
    BallVolume* aside = Ball(0.8f, 2.0f);
    FastCollider* const volumes[] = {far, near, twin, aside};
    Vector3 point = Vector3::one();
    FastCollider* struck = nullptr;
    EXPECT_TRUE(KvUtil::GetFirstCollider(start, start, end, volumes, point, struck));
    EXPECT_EQ(struck, near);
    EXPECT_TRUE(KvUtil::GetFirstColForSkill(start, start, end, volumes, 0.5f, point, struck));
    EXPECT_EQ(struck, aside) << "the thick line grazes the nearer one aside";
    // The first argument is the point distances are measured from, apart from the line itself.
    // From the end at z 20 the far ball is 8 away and the near one 16.
    EXPECT_TRUE(KvUtil::GetFirstCollider(end, start, end, volumes, point, struck));
    EXPECT_EQ(struck, far);
    EXPECT_FALSE(KvUtil::GetFirstCollider(start, start, end, std::span<FastCollider* const>{}, point, struck));
    // A miss clears both outputs, so nothing is left of the far ball struck by the call before.
    EXPECT_EQ(struck, nullptr);
    EXPECT_EQ(point, Vector3::zero());
}

// A zombie whose bullet test counts one part hit a metre inside its collider.
class OnePartZombie : public ZombieBase {
public:
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    // penetrateCount is both read and raised, so one budget runs through everything a shot meets.
    // The limit is checked before the hit is added, and a used-up budget leaves the list as it
    // was.
    bool IsBulletHit(const Vector3& fromPoint, const Vector3& toPoint, float radius, std::vector<BulletHit>& bulletHits,
                     int penetrateLimit, bool isArmorPiercing, int& penetrateCount) override {
        if (penetrateCount >= penetrateLimit) {
            return false;
        }
        KvUtil::AddBulletHit({&transform(), {}, {}, transform().position().z}, bulletHits);
        ++penetrateCount;
        return true;
    }
};

TEST_F(ShotTest, SceneHitsComeNearestFirstAndTheGroundStopsAShotThatDoesNotPierce) {
    // The boxes are made out of order, so the sorted result cannot come from the order of
    // creation.
    Box("Crate", 9.0f, KvLayer::DynamicObject);
    Box("Floor", 3.0f, KvLayer::Ground);
    Box("Wall", 6.0f, KvLayer::StaticObject);
    engine::BoxCollider* zombie = Box("Zombie", 12.0f, KvLayer::Zombie);
    zombie->gameObject().AddComponent<OnePartZombie>();

    std::vector<engine::RaycastHit> scene;
    ASSERT_TRUE(KvUtil::GetZombieColForGun(start, end, 0.0f, scene));
    ASSERT_EQ(scene.size(), 3u) << "static objects are not shot at";
    EXPECT_NEAR(scene[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(scene[1].distance, 8.5f, 1e-3f);
    EXPECT_NEAR(scene[2].distance, 11.5f, 1e-3f);
    // The shot is 20 long, yet the shared ray holds a direction of length one.
    EXPECT_EQ(KvUtil::ray->direction, Vector3(0.0f, 0.0f, 1.0f));

    // The floor at 2.5 stops the shot that does not pierce. With piercing, floor and crate each
    // use up one of the limit, so a limit of 2 ends before the zombie. The zombie's 12.0 is the
    // distance of its part, not the 11.5 of its box.
    const struct {
        int limit;
        bool piercing;
        std::vector<float> distances;
    } cases[] = {
        {0, true, {}},
        {5, false, {2.5f}},
        {5, true, {2.5f, 8.5f, 12.0f}},
        {2, true, {2.5f, 8.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + (c.piercing ? " piercing" : ""));
        // The entry already in the list must be gone afterwards: the expected distances do not
        // contain 1.0.
        std::vector<BulletHit> hits{{nullptr, {}, {}, 1.0f}};
        EXPECT_EQ(KvUtil::GetZombiePartColForGun(start, end, scene, 0.0f, c.limit, c.piercing, hits),
                  !c.distances.empty());
        std::vector<float> got = Distances(hits);
        ASSERT_EQ(got.size(), c.distances.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.distances[i], 1e-3f);
        }
    }
}

TEST_F(ShotTest, ASceneTestReachesOnlyToTheEndOfTheShot) {
    // The face of the crate is at 29.5, beyond the shot's end at 20, for the thin and the thick
    // shot alike. The last call reaches it only because its end is moved to 40.
    Box("Crate", 30.0f, KvLayer::DynamicObject);
    std::vector<engine::RaycastHit> scene;
    EXPECT_FALSE(KvUtil::GetZombieColForGun(start, end, 0.0f, scene));
    EXPECT_FALSE(KvUtil::GetZombieColForGun(start, end, 1.0f, scene));
    EXPECT_TRUE(KvUtil::GetZombieColForGun(start, Vector3(0.0f, 0.0f, 40.0f), 1.0f, scene));
}

}  // namespace
}  // namespace holdout
