#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct DateTime;

// The wall clock, the only way the game reads the date and time. Times are 100-ns ticks
// since 0001-01-01 00:00:00. By default it follows the system clock with the machine's UTC
// offset at start; headless runs and tests put it in stepped mode, where it only moves when
// Advance is called (the frame loop advances it by the frame time).
class Clock {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;     // 1970-01-01
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

    static int64_t UtcNowTicks();
    // UTC plus the offset.
    static int64_t LocalNowTicks();
    static DateTime UtcNow();
    static DateTime LocalNow();

    static void SetUtcOffsetMinutes(int minutes);
    static int UtcOffsetMinutes();
    // Back to the machine's offset at start.
    static void ResetUtcOffset();

    // Stepped mode: the clock stands at utcTicks until advanced.
    static void SetFixed(int64_t utcTicks);
    // Moves a stepped clock on; fractions of a tick carry to the next call. No effect on
    // the system clock.
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool IsStepped();

    // Derived forms, all from UtcNowTicks.
    static int64_t UnixSeconds();
    // 100-ns intervals since 1601-01-01 UTC.
    static int64_t FileTimeUtc();
    // UTC milliseconds wrapped to 32 bits: only differences between two readings mean
    // anything, and they stay right across the wrap when taken in uint32_t.
    static int32_t TickCount32();
};

// A calendar date and time of day, in the proleptic Gregorian calendar, years 1 to 9999.
// subMillisecondTicks keeps the ticks below the millisecond so ToTicks gives back FromTicks'
// input exactly.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int subMillisecondTicks = 0;

    // Both throw std::out_of_range outside 0001-01-01 to 9999-12-31 or for invalid fields.
    static DateTime FromTicks(int64_t ticks);
    int64_t ToTicks() const;

    int DayOfYear() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    // The same day at 00:00:00.
    DateTime Date() const;

    DateTime AddTicks(int64_t ticks) const;
    // These round the amount to the nearest millisecond, half away from zero.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Patterns of yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff; any other
    // character, or text in single quotes, is literal; other pattern letters (h, t, z...) are
    // a FormatError. Parse is strict: each field has exactly its pattern's digits (one or
    // two for the single-letter ones), literals match exactly, no extra text.
    std::string Format(std::string_view pattern) const;
    static DateTime Parse(std::string_view text, std::string_view pattern);
    static bool TryParse(std::string_view text, std::string_view pattern, DateTime& out);

    // The invariant default text "MM/dd/yyyy HH:mm:ss"; ParseDefault also reads one-digit
    // fields and a date without a time.
    std::string ToDefaultString() const;
    static DateTime ParseDefault(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    bool operator==(const DateTime&) const = default;
};

// The --clock option's text: "2026-12-30", "2026-12-30T08:00:00" (also with a space for the
// "T", seconds optional, a fraction after them allowed), optional trailing "Z". Read as UTC.
// Throws FormatError.
int64_t ParseIsoDate(std::string_view text);

} // namespace engine
