/*
 * Tests calendar arithmetic, date text and the engine clock, all measured in ticks of 100 ns
 * counted from 1 January of year 1. The DateTime tests are pure value checks: they build dates
 * with Make, convert them to ticks or text and compare the way back. The ClockTest cases work on
 * the clock's static state, mostly by fixing it at an instant, advancing it and reading its
 * derived forms. That state outlives a test, so the fixture restores it afterwards.
 */
#include "engine/core/Clock.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

using engine::Clock;
using engine::DateTime;
using engine::FormatError;

namespace {

// Fills the fields directly without checking them, so a test can build an impossible date such as
// 29 February 2023 and see ToTicks reject it.
DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    d.millisecond = millisecond;
    return d;
}

// Every clock test starts stepped at a known instant and leaves the clock as the next suite
// expects it.
class ClockTest : public ::testing::Test {
protected:
    // The clock mode and the UTC offset are static, so a fixed time or an offset left behind would
    // reach later tests in the same process.
    void TearDown() override {
        Clock::UseSystemClock();
        Clock::ResetUtcOffset();
    }
};

} // namespace

TEST(DateTimeTicks, KnownInstantsHaveTheirTickCounts) {
    struct Case {
        DateTime date;
        int64_t ticks;
    };
    // The last row is the start of the final representable millisecond. A millisecond holds 10,000
    // ticks, so it lies 9,999 ticks before MaxTicks, which is itself a valid tick count.
    const Case cases[] = {
        {Make(1, 1, 1), 0},
        {Make(1601, 1, 1), Clock::FileTimeEpochTicks},
        {Make(1970, 1, 1), Clock::UnixEpochTicks},
        {Make(2011, 1, 1), 634'294'368'000'000'000},
        {Make(2000, 3, 1), 630'874'656'000'000'000},
        {Make(9999, 12, 31, 23, 59, 59, 999), Clock::MaxTicks - 9'999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToDefaultString());
        EXPECT_EQ(c.date.ToTicks(), c.ticks);
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.date);
    }
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(Clock::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(Make(2023, 2, 29).ToTicks(), std::out_of_range);
}

TEST(DateTimeTicks, EveryDayOfFourHundredYearsRoundTrips) {
    // Covers each leap rule: 1900 is not leap, 2000 is, 2004 is, 2100 is not.
    int64_t ticks = Make(1900, 1, 1).ToTicks();
    // Seeding with 31 December 1899 lets the first pass of the loop go through the same successor
    // check as the others, here as a change of month and year.
    DateTime previous = DateTime::FromTicks(ticks - Clock::TicksPerDay);
    // 400 years of 365 days plus 97 leap days make 146,097 days, a full cycle of the leap rules,
    // ending on 31 December 2299.
    for (int i = 0; i < 146'097; ++i, ticks += Clock::TicksPerDay) {
        const DateTime d = DateTime::FromTicks(ticks);
        ASSERT_EQ(d.ToTicks(), ticks);
        const bool nextDay = d.day == previous.day + 1 && d.month == previous.month && d.year == previous.year;
        // A new month may start only after the last day of the previous one, which is where a
        // wrong leap day would show. December must roll over to January of the next year.
        const bool nextMonth = d.day == 1 && previous.day == DateTime::DaysInMonth(previous.year, previous.month) &&
                               (d.month == previous.month + 1 || (d.month == 1 && previous.month == 12 && d.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << d.ToDefaultString();
        previous = d;
    }
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
}

TEST(DateTimeCalendar, DayOfYearAndWeekAcrossTheYearEnd) {
    struct Case {
        DateTime date;
        int dayOfYear;
        int dayOfWeek;
    };
    // Weekdays count from Sunday as 0, so Monday is 1 and Saturday 6. For 1 March 2024 the day of
    // the year is 31 + 29 + 1 = 61.
    const Case cases[] = {
        {Make(2024, 12, 31), 366, 2},  // Tuesday, leap year
        {Make(2025, 1, 1), 1, 3},      // Wednesday
        {Make(2025, 12, 31), 365, 3},
        {Make(2026, 1, 1), 1, 4},
        {Make(2011, 1, 1), 1, 6},  // Saturday
        {Make(2024, 3, 1), 61, 5},
        {Make(1, 1, 1), 1, 1},     // Monday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToDefaultString());
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ(Make(2024, 12, 31, 23, 59, 59).AddSeconds(1), Make(2025, 1, 1));
    EXPECT_EQ(Make(2024, 2, 28, 12).AddDays(1), Make(2024, 2, 29, 12));
    EXPECT_EQ(Make(2025, 1, 1).AddDays(-1), Make(2024, 12, 31));
}

TEST(DateTimeCalendar, AddRoundsToTheMillisecond) {
    const DateTime start = Make(2026, 6, 1, 10);
    // The amount is rounded to whole milliseconds, halves away from zero: 1000.4 ms becomes 1000,
    // 1000.5 becomes 1001 and -0.5 becomes -1.
    EXPECT_EQ(start.AddSeconds(1.0004).ToTicks() - start.ToTicks(), 1'000 * Clock::TicksPerMillisecond);
    EXPECT_EQ(start.AddSeconds(1.0005).ToTicks() - start.ToTicks(), 1'001 * Clock::TicksPerMillisecond);
    EXPECT_EQ(start.AddSeconds(-0.0005).ToTicks() - start.ToTicks(), -1 * Clock::TicksPerMillisecond);
    // AddTicks is exact, and what does not fill a millisecond is kept in subMillisecondTicks.
    EXPECT_EQ(start.AddTicks(3).subMillisecondTicks, 3);
    EXPECT_THROW(Make(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(Make(1, 1, 1).AddSeconds(-1), std::out_of_range);
}

TEST(DateTimeText, FormatsAndParsesBackThePatterns) {
    const DateTime d = Make(2026, 3, 5, 8, 7, 9, 42);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Doubled letters pad with zeros and single ones do not. Quotes and the backslash mark literal
    // text, so the h in the last pattern is printed as it stands.
    const Case cases[] = {
        {"yyyy/MM/dd HH:mm:ss", "2026/03/05 08:07:09"},
        {"yyyy-MM-dd'T'HH:mm:ss.fff", "2026-03-05T08:07:09.042"},
        {"M/d/yyyy H:m:s", "3/5/2026 8:7:9"},
        {"yyMMdd", "260305"},
        {"HH\\h mm", "08h 07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(d.Format(c.pattern), c.text);
        const DateTime back = DateTime::Parse(c.text, c.pattern);
        // The way back is compared as text, because a pattern may drop fields: yyMMdd carries no
        // time of day, so the parsed date cannot equal the original.
        EXPECT_EQ(back.Format(c.pattern), c.text);
    }
    EXPECT_EQ(DateTime::Parse("2026-03-05T08:07:09.042", "yyyy-MM-dd'T'HH:mm:ss.fff"), d);
    EXPECT_EQ(d.ToDefaultString(), "03/05/2026 08:07:09");
    // The default form ends at whole seconds, so the 42 ms of the original are lost on the way
    // through text.
    EXPECT_EQ(DateTime::ParseDefault(d.ToDefaultString()), d.AddMilliseconds(-42));
    // ParseDefault is looser than Parse with a pattern: it accepts outer spaces, unpadded numbers
    // and a date without a time, which means midnight.
    EXPECT_EQ(DateTime::ParseDefault(" 3/5/2026 8:07:09 "), Make(2026, 3, 5, 8, 7, 9));
    EXPECT_EQ(DateTime::ParseDefault("12/31/2025"), Make(2025, 12, 31));
    EXPECT_THROW(d.Format("hh:mm tt"), FormatError);
}

TEST(DateTimeText, StrictParseRejectsWrongForms) {
    const char* pattern = "yyyy/MM/dd HH:mm:ss";
    // These fail on form (missing padding, outer spaces, wrong separators, trailing characters) or
    // on range (month 13, hour 24, year 0, 29 February in a common year).
    for (const char* bad : {"", "2026/3/05 08:07:09", "2026/03/05 08:07:09 ", " 2026/03/05 08:07:09", "2026-03-05 08:07:09",
                            "2026/02/29 08:07:09", "2026/13/01 00:00:00", "2026/01/01 24:00:00", "2026/01/01 00:60:00",
                            "0000/01/01 00:00:00", "2026/01/01 00:00:0x", "2026/01/01 00:00:001"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DateTime::Parse(bad, pattern), FormatError);
        DateTime out;
        // TryParse reports the same failures through its return value instead of throwing.
        EXPECT_FALSE(DateTime::TryParse(bad, pattern, out));
    }
    EXPECT_EQ(DateTime::Parse("2024/02/29 23:59:59", pattern), Make(2024, 2, 29, 23, 59, 59));
    // The default form puts the month first, so 31 is read as a month and refused.
    EXPECT_THROW(DateTime::ParseDefault("31/12/2025 00:00:00"), FormatError);
}

TEST(ClockIsoDate, ReadsTheClockOptionForms) {
    const int64_t midnight = Make(2026, 12, 30).ToTicks();
    const int64_t eight = Make(2026, 12, 30, 8).ToTicks();
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30"), midnight);
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30Z"), midnight);
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30T08:00:00"), eight);
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30T08:00:00Z"), eight);
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30 08:00"), eight);
    // The fraction is read as a decimal part of a second, so .25 means 250 ms and not 25.
    EXPECT_EQ(engine::ParseIsoDate("2026-12-30T08:00:00.25Z"), eight + Clock::TicksPerSecond / 4);
    // Z is the only zone suffix accepted. A numeric offset such as +02:00 is an error rather than
    // being ignored, which would give a time two hours off.
    for (const char* bad : {"", "2026-12-3", "2026/12/30", "2026-12-30T8:00", "2026-12-30T08:00:00ZZ", "2026-02-30",
                            "2026-12-30T25:00:00", "tomorrow", "2026-12-30T08:00:00+02:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(engine::ParseIsoDate(bad), FormatError);
    }
}

TEST_F(ClockTest, SteppedClockMovesOnlyWhenAdvancedAndCarriesFractions) {
    const int64_t start = Make(2026, 12, 30, 8).ToTicks();
    Clock::SetFixed(start);
    EXPECT_TRUE(Clock::IsStepped());
    EXPECT_EQ(Clock::UtcNowTicks(), start);
    EXPECT_EQ(Clock::UtcNowTicks(), start);
    // One frame is 166,666.67 ticks. Dropping the fraction each time would leave the clock about
    // 2,400 ticks short after 3,600 frames, so Advance has to carry it over.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Clock::Advance(1.0 / 60.0);
    }
    // A minute of 1/60 s frames lands within a tick of the minute.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowTicks() - start), static_cast<double>(Clock::TicksPerMinute), 1.0);
    Clock::SetFixed(start);
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::UtcNow(), Make(2026, 12, 30, 8, 0, 0, 500));
}

TEST_F(ClockTest, LocalTimeAddsTheOffsetToUtc) {
    Clock::SetFixed(Make(2026, 12, 31, 23, 30).ToTicks());
    Clock::SetUtcOffsetMinutes(90);
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 90);
    // 23:30 plus 90 minutes crosses midnight and the year end, so the local date differs from the
    // UTC date checked next.
    EXPECT_EQ(Clock::LocalNow(), Make(2027, 1, 1, 1, 0));
    EXPECT_EQ(Clock::UtcNow(), Make(2026, 12, 31, 23, 30));
    Clock::SetUtcOffsetMinutes(-300);
    EXPECT_EQ(Clock::LocalNowTicks() - Clock::UtcNowTicks(), -300 * Clock::TicksPerMinute);
}

TEST_F(ClockTest, DerivedFormsCountFromTheirEpochs) {
    // The extra 5,000,000 ticks are half a second, which UnixSeconds must drop rather than round
    // up.
    Clock::SetFixed(Clock::UnixEpochTicks + 1'700'000'000 * Clock::TicksPerSecond + 5'000'000);
    EXPECT_EQ(Clock::UnixSeconds(), 1'700'000'000);
    EXPECT_EQ(Clock::FileTimeUtc(), Clock::UtcNowTicks() - Clock::FileTimeEpochTicks);
    Clock::SetFixed(Clock::UnixEpochTicks - 1);
    // One tick before the epoch belongs to second -1. Integer division would truncate it to 0, so
    // the result has to be rounded down.
    EXPECT_EQ(Clock::UnixSeconds(), -1);
    Clock::SetFixed(Clock::FileTimeEpochTicks);
    EXPECT_EQ(Clock::FileTimeUtc(), 0);
}

TEST_F(ClockTest, TickCountWrapsAndDifferencesSurviveTheWrap) {
    constexpr int64_t wrapMilliseconds = int64_t{1} << 32;
    // Just before a whole number of 2^32 ms, plus INT32_MAX: the next millisecond wraps.
    const int64_t base = 300 * wrapMilliseconds + std::numeric_limits<int32_t>::max();
    Clock::SetFixed(base * Clock::TicksPerMillisecond);
    const int32_t before = Clock::TickCount32();
    EXPECT_EQ(before, std::numeric_limits<int32_t>::max());
    // The multiple of 2^32 vanishes from the low 32 bits, leaving INT32_MAX. The first millisecond
    // wraps to INT32_MIN and the second reaches INT32_MIN + 1.
    Clock::Advance(0.002);
    const int32_t after = Clock::TickCount32();
    EXPECT_EQ(after, std::numeric_limits<int32_t>::min() + 1);
    // Unsigned subtraction works modulo 2^32, so the elapsed 2 ms come out right across the wrap.
    // Subtracting the signed values would overflow, which is undefined behaviour.
    EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), 2u);
}

TEST_F(ClockTest, SystemClockIsTheDefaultAndAdvanceDoesNotMoveIt) {
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsStepped());
    const int64_t now = Clock::UtcNowTicks();
    EXPECT_GT(now, Make(2024, 1, 1).ToTicks());
    // If this moved the system clock reading, the difference below would be about 365 days, far
    // above the one day allowed.
    Clock::Advance(86'400.0 * 365);
    EXPECT_LT(Clock::UtcNowTicks() - now, Clock::TicksPerDay);
}
