/*
 * Supplies the current time as a count of ticks and converts between ticks, calendar fields and
 * text. Clock readings come from one mutex-guarded ClockState, which either passes the system time
 * through or returns a stored value that moves by Advance. DateTime goes to and from ticks by
 * calendar arithmetic, and its Add methods work by converting to ticks and back. Formatting and
 * parsing share one tokenizer, so both accept the same patterns, while ParseIsoDate reads its
 * fixed form directly with the same digit reader and field check.
 */
#include "engine/core/Clock.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// ---- Clock state ----

int MachineUtcOffsetMinutes() {
    // tm_gmtoff is in seconds east of UTC, so 19800 becomes 330 minutes. If the local time can't
    // be had, the offset is 0, which means UTC.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 60);
}

struct ClockState {
    std::mutex mutex;
    bool stepped = false;
    int64_t steppedTicks = 0;
    double pendingTicks = 0;  // the fraction of a tick not yet added
    // Read once, when State() first runs, and kept apart from offsetMinutes so that ResetUtcOffset
    // can go back to it. It must stay declared before offsetMinutes, which is initialised from it.
    int machineOffsetMinutes = MachineUtcOffsetMinutes();
    int offsetMinutes = machineOffsetMinutes;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// system_clock counts from 1970, so the ticks between year 1 and 1970 are added.
int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::TicksPerSecond>>;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Clock::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count();
}

// ---- Calendar ----

constexpr int daysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Counts 365 days for each full year before this one, plus their leap days. For 2000, y is 1999
// and the sum is 729635 + 499 - 19 + 4 = 730119; for year 1 it is 0.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// ---- Patterns ----

struct PatternToken {
    char letter = 0;  // 0 for literal text
    int count = 0;
    std::string literal;
};

// Limits the run length of each letter, so "yyy" or "MMM" throws. The cap of 7 on f also keeps the
// number read by ParseField within an int.
void CheckSupported(char letter, int count) {
    const bool supported = (letter == 'y' && (count == 2 || count == 4)) ||
                           ((letter == 'M' || letter == 'd' || letter == 'H' || letter == 'm' || letter == 's') && count <= 2) ||
                           (letter == 'f' && count <= 7);
    if (!supported) {
        throw FormatError("Unsupported date pattern: " + std::string(static_cast<size_t>(count), letter));
    }
}

// Includes letters that CheckSupported rejects (h, t, z, K, g, F), so that they raise an error
// when unquoted instead of passing as literal text.
bool IsFieldLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f' || c == 'h' || c == 't' ||
           c == 'z' || c == 'K' || c == 'g' || c == 'F';
}

// Splits a pattern into runs of one field letter and stretches of literal text. "yyyyMMdd" gives
// three fields, and "d'T'H" gives d, the literal T and H. Neighbouring literal characters join
// into one token, whether they were quoted, escaped or plain.
std::vector<PatternToken> Tokenize(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    auto appendLiteral = [&tokens](char c) {
        if (tokens.empty() || tokens.back().letter != 0) {
            tokens.push_back(PatternToken{});
        }
        tokens.back().literal.push_back(c);
    };
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Everything up to the next quote is taken as it stands, backslashes included. An
            // empty pair of quotes adds nothing.
            const size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos) {
                throw FormatError("Unclosed quote in date pattern");
            }
            for (size_t k = i + 1; k < close; ++k) {
                appendLiteral(pattern[k]);
            }
            i = close + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // A backslash makes the next character literal, even a field letter or a quote. One at
            // the very end of the pattern falls through to the last branch and stands for itself.
            appendLiteral(pattern[i + 1]);
            i += 2;
        } else if (IsFieldLetter(c)) {
            size_t end = i;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            const int count = static_cast<int>(end - i);
            CheckSupported(c, count);
            tokens.push_back(PatternToken{c, count, {}});
            i = end;
        } else {
            appendLiteral(c);
            ++i;
        }
    }
    return tokens;
}

// The width is a minimum: 5 at width 2 gives "05", while 12 at width 1 stays "12".
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// Reads between minDigits and maxDigits digits at text[at].
bool ReadNumber(std::string_view text, size_t& at, int minDigits, int maxDigits, int& value) {
    // Takes as many digits as it may. On failure the position and value may already have changed,
    // so callers give up instead of trying again from there. Callers ask for at most 7 digits,
    // which fits an int.
    value = 0;
    int digits = 0;
    while (digits < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= minDigits;
}

// The month must be tested before the day, since DaysInMonth throws for a month outside 1 to 12.
bool FieldsAreValid(const DateTime& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DateTime::DaysInMonth(d.year, d.month) && d.hour >= 0 && d.hour < 24 && d.minute >= 0 &&
           d.minute < 60 && d.second >= 0 && d.second < 60 && d.millisecond >= 0 && d.millisecond < 1000 &&
           d.subMillisecondTicks >= 0 && d.subMillisecondTicks < Clock::TicksPerMillisecond;
}

// A fraction of `count` digits as ticks (7 digits are whole ticks).
int64_t FractionTicks(int value, int count) {
    // The digits are scaled up to seven places: ".25" arrives as 25 with a count of 2 and becomes
    // 2,500,000 ticks, a quarter of a second.
    int64_t ticks = value;
    for (int k = count; k < 7; ++k) {
        ticks *= 10;
    }
    return ticks;
}

bool ParseField(std::string_view text, size_t& at, const PatternToken& token, DateTime& d, int64_t& fraction) {
    // The letter count is the least number of digits. For y and f it is also the most; the other
    // fields take up to two, so "Md" reads "123" as month 12, day 3.
    const int fixed = token.count;
    int value = 0;
    switch (token.letter) {
    case 'y':
        if (!ReadNumber(text, at, fixed, fixed, value)) {
            return false;
        }
        // Two-digit years fall in 1930-2029.
        d.year = fixed == 2 ? (value <= 29 ? 2000 + value : 1900 + value) : value;
        return true;
    case 'f':
        if (!ReadNumber(text, at, fixed, fixed, value)) {
            return false;
        }
        fraction = FractionTicks(value, fixed);
        return true;
    default:
        break;
    }
    // Month, day, hour, minute and second share this read. Ranges are not checked here but once
    // all fields are in, as the length of a month depends on the year.
    if (!ReadNumber(text, at, fixed, 2, value)) {
        return false;
    }
    switch (token.letter) {
    case 'M':
        d.month = value;
        break;
    case 'd':
        d.day = value;
        break;
    case 'H':
        d.hour = value;
        break;
    case 'm':
        d.minute = value;
        break;
    default:
        d.second = value;
        break;
    }
    return true;
}

bool ParseWithTokens(std::string_view text, const std::vector<PatternToken>& tokens, DateTime& out) {
    // Fields that the pattern leaves out keep their defaults, so "HH:mm" gives a time on
    // 0001-01-01.
    DateTime d;
    int64_t fraction = 0;
    size_t at = 0;
    for (const PatternToken& token : tokens) {
        if (token.letter == 0) {
            // The position never passes the end of the text, so substr can't throw. Text that ends
            // too early compares unequal.
            if (text.substr(at, token.literal.size()) != token.literal) {
                return false;
            }
            at += token.literal.size();
        } else if (!ParseField(text, at, token, d, fraction)) {
            return false;
        }
    }
    // The fraction is split in two: 1234567 ticks become 123 ms and 4567 ticks below the
    // millisecond.
    d.millisecond = static_cast<int>(fraction / Clock::TicksPerMillisecond);
    d.subMillisecondTicks = static_cast<int>(fraction % Clock::TicksPerMillisecond);
    if (at != text.size() || !FieldsAreValid(d)) {
        return false;
    }
    // Written on success alone, so a failed parse leaves the caller's value as it was.
    out = d;
    return true;
}

DateTime AddRounded(const DateTime& d, double amount, double millisecondsPerUnit) {
    // The cast below cuts towards zero, so half a unit is added away from zero first: 2.4 becomes
    // 2.9 and then 2, and -1.5 becomes -2.
    const double milliseconds = amount * millisecondsPerUnit + (amount >= 0 ? 0.5 : -0.5);
    constexpr double maxMilliseconds = static_cast<double>(Clock::MaxTicks / Clock::TicksPerMillisecond);
    // Must come before the cast, which is undefined for a double beyond int64_t. The negated form
    // also catches NaN, for which both comparisons are false.
    if (!(milliseconds > -maxMilliseconds && milliseconds < maxMilliseconds)) {
        throw std::out_of_range("Added time is out of the calendar's range");
    }
    return d.AddTicks(static_cast<int64_t>(milliseconds) * Clock::TicksPerMillisecond);
}

constexpr std::string_view defaultPattern = "MM/dd/yyyy HH:mm:ss";

// ---- ISO dates ----

bool ExpectChar(std::string_view text, size_t& at, char c) {
    // The position moves on a match alone, so callers can also use this to probe for optional
    // parts.
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

bool ParseIsoTime(std::string_view text, size_t& at, DateTime& d, int64_t& fraction) {
    if (!ReadNumber(text, at, 2, 2, d.hour) || !ExpectChar(text, at, ':') || !ReadNumber(text, at, 2, 2, d.minute)) {
        return false;
    }
    // "08:00" ends here with the seconds left at 0. Any other text after the minutes is refused by
    // ParseIsoDate, which wants the whole text used up.
    if (!ExpectChar(text, at, ':')) {
        return true;
    }
    if (!ReadNumber(text, at, 2, 2, d.second)) {
        return false;
    }
    if (ExpectChar(text, at, '.')) {
        int value = 0;
        const size_t start = at;
        if (!ReadNumber(text, at, 1, 7, value)) {
            return false;
        }
        // The number of digits read sets the scale, so ".5" is 5,000,000 ticks. An eighth digit
        // stays unread and makes the caller refuse the text.
        fraction = FractionTicks(value, static_cast<int>(at - start));
    }
    return true;
}

} // namespace

// ---- Clock ----

int64_t Clock::UtcNowTicks() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.stepped ? state.steppedTicks : SystemUtcTicks();
}

int64_t Clock::LocalNowTicks() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    // The time is read here, not through UtcNowTicks, because the mutex is not recursive and a
    // second lock on this thread would be undefined. One lock also keeps the time and the offset
    // from the same moment.
    const int64_t utc = state.stepped ? state.steppedTicks : SystemUtcTicks();
    return utc + state.offsetMinutes * TicksPerMinute;
}

DateTime Clock::UtcNow() { return DateTime::FromTicks(UtcNowTicks()); }
DateTime Clock::LocalNow() { return DateTime::FromTicks(LocalNowTicks()); }

void Clock::SetUtcOffsetMinutes(int minutes) {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.offsetMinutes = minutes;
}

int Clock::UtcOffsetMinutes() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.offsetMinutes;
}

void Clock::ResetUtcOffset() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.offsetMinutes = state.machineOffsetMinutes;
}

void Clock::SetFixed(int64_t utcTicks) {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.stepped = true;
    state.steppedTicks = utcTicks;
    // Drops the carried fraction, so runs from the same start with the same steps give the same
    // times.
    state.pendingTicks = 0;
}

void Clock::Advance(double seconds) {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.stepped) {
        return;
    }
    // At 1/60 s a call adds about 166666.67 ticks. The first call moves the clock by 166666 and
    // carries 0.67, the second by 166667 and carries 0.33, so the rounding doesn't pile up over
    // many frames.
    state.pendingTicks += seconds * static_cast<double>(TicksPerSecond);
    const double whole = std::trunc(state.pendingTicks);
    state.pendingTicks -= whole;
    state.steppedTicks += static_cast<int64_t>(whole);
}

void Clock::UseSystemClock() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.stepped = false;
    state.pendingTicks = 0;
}

bool Clock::IsStepped() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.stepped;
}

int64_t Clock::UnixSeconds() {
    const int64_t sinceEpoch = UtcNowTicks() - UnixEpochTicks;
    // Floor, so an instant before 1970 counts down from the second that contains it.
    const int64_t seconds = sinceEpoch / TicksPerSecond;
    // Integer division cuts towards zero: one tick before 1970 gives 0 with remainder -1, and the
    // correction makes it -1.
    return (sinceEpoch % TicksPerSecond < 0) ? seconds - 1 : seconds;
}

int64_t Clock::FileTimeUtc() { return UtcNowTicks() - FileTimeEpochTicks; }

int32_t Clock::TickCount32() {
    // Unsigned narrowing keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
    // The signed result is negative for half of that span.
    const auto milliseconds = static_cast<uint64_t>(UtcNowTicks() / TicksPerMillisecond);
    return static_cast<int32_t>(static_cast<uint32_t>(milliseconds));
}

// ---- DateTime ----

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > Clock::MaxTicks) {
        throw std::out_of_range("Ticks are out of the calendar's range");
    }
    DateTime d;
    int64_t days = ticks / Clock::TicksPerDay;
    int64_t rest = ticks % Clock::TicksPerDay;
    // Whole 400-, 100-, 4- and 1-year periods; the last year of the 100- and 1-year cycles is
    // the one with the leap day, hence the clamps.
    const int64_t periods400 = days / 146097;
    // Takes 2000-12-31, day 730484. Four 400-year periods leave 146096, which holds 4 centuries
    // but is clamped to 3, leaving 36524. Then 24 four-year periods leave 1460, again 4 clamped to
    // 3, leaving 365. The year is 1600 + 300 + 96 + 3 + 1 = 2000; without the clamps the result
    // would be 2001-01-01.
    days -= periods400 * 146097;
    const int64_t periods100 = std::min<int64_t>(days / 36524, 3);
    days -= periods100 * 36524;
    const int64_t periods4 = days / 1461;
    days -= periods4 * 1461;
    const int64_t years1 = std::min<int64_t>(days / 365, 3);
    days -= years1 * 365;
    d.year = static_cast<int>(periods400 * 400 + periods100 * 100 + periods4 * 4 + years1 + 1);
    const int* before = daysBeforeMonth[IsLeapYear(d.year) ? 1 : 0];
    int month = 1;
    // Here days counts from 0 within the year. The table's 13th entry is the length of the year,
    // so the loop stops at month 12 at the latest.
    while (days >= before[month]) {
        ++month;
    }
    d.month = month;
    d.day = static_cast<int>(days - before[month - 1] + 1);
    d.hour = static_cast<int>(rest / Clock::TicksPerHour);
    rest %= Clock::TicksPerHour;
    d.minute = static_cast<int>(rest / Clock::TicksPerMinute);
    rest %= Clock::TicksPerMinute;
    d.second = static_cast<int>(rest / Clock::TicksPerSecond);
    rest %= Clock::TicksPerSecond;
    d.millisecond = static_cast<int>(rest / Clock::TicksPerMillisecond);
    d.subMillisecondTicks = static_cast<int>(rest % Clock::TicksPerMillisecond);
    return d;
}

int64_t DateTime::ToTicks() const {
    // Fields out of range are refused, not carried over: 24:00 does not turn into the next day.
    if (!FieldsAreValid(*this)) {
        throw std::out_of_range("Date or time field out of range");
    }
    const int64_t days = DaysBeforeYear(year) + DayOfYear() - 1;
    return days * Clock::TicksPerDay + hour * Clock::TicksPerHour + minute * Clock::TicksPerMinute +
           second * Clock::TicksPerSecond + millisecond * Clock::TicksPerMillisecond + subMillisecondTicks;
}

// Counts from 1, so 1 March is 59 + 1 = 60, or 61 in a leap year. The month indexes the table
// directly and must be 1 to 12.
int DateTime::DayOfYear() const { return daysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day; }

// Day 0 gives 1 for Monday, and day 6 gives 7 % 7 = 0 for Sunday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ToTicks() / Clock::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    DateTime d = *this;
    d.hour = d.minute = d.second = d.millisecond = d.subMillisecondTicks = 0;
    return d;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    const int64_t now = ToTicks();
    // Compares with the room left on either side before adding, so the sum itself can't overflow.
    // Landing exactly on 0 or MaxTicks is allowed.
    if ((ticks > 0 && ticks > Clock::MaxTicks - now) || (ticks < 0 && ticks < -now)) {
        throw std::out_of_range("Added time is out of the calendar's range");
    }
    return FromTicks(now + ticks);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddRounded(*this, milliseconds, 1); }
DateTime DateTime::AddSeconds(double seconds) const { return AddRounded(*this, seconds, 1000); }
DateTime DateTime::AddMinutes(double minutes) const { return AddRounded(*this, minutes, 60'000); }
DateTime DateTime::AddHours(double hours) const { return AddRounded(*this, hours, 3'600'000); }
DateTime DateTime::AddDays(double days) const { return AddRounded(*this, days, 86'400'000); }

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    for (const PatternToken& token : Tokenize(pattern)) {
        switch (token.letter) {
        case 0:
            out += token.literal;
            break;
        case 'y':
            // "yy" keeps the last two digits, so 2026 gives "26". "yyyy" pads year 5 to "0005".
            AppendPadded(out, token.count == 2 ? year % 100 : year, token.count);
            break;
        case 'M':
            AppendPadded(out, month, token.count);
            break;
        case 'd':
            AppendPadded(out, day, token.count);
            break;
        case 'H':
            AppendPadded(out, hour, token.count);
            break;
        case 'm':
            AppendPadded(out, minute, token.count);
            break;
        case 's':
            AppendPadded(out, second, token.count);
            break;
        default: {
            const int64_t fraction = int64_t{millisecond} * Clock::TicksPerMillisecond + subMillisecondTicks;
            int64_t scaled = fraction;
            // Digits beyond the asked precision are cut, not rounded: 987 ms is 9,870,000 ticks,
            // and "ff" divides by ten five times to give "98". For 45 ms "ff" gives 4, padded to
            // "04".
            for (int k = token.count; k < 7; ++k) {
                scaled /= 10;
            }
            AppendPadded(out, scaled, token.count);
            break;
        }
        }
    }
    return out;
}

DateTime DateTime::Parse(std::string_view text, std::string_view pattern) {
    DateTime d;
    if (!TryParse(text, pattern, d)) {
        throw FormatError("String was not recognized as a valid DateTime.");
    }
    return d;
}

// Returns false for text that doesn't match, but a bad pattern still throws FormatError from
// Tokenize.
bool DateTime::TryParse(std::string_view text, std::string_view pattern, DateTime& out) {
    return ParseWithTokens(text, Tokenize(pattern), out);
}

std::string DateTime::ToDefaultString() const { return Format(defaultPattern); }

DateTime DateTime::ParseDefault(std::string_view text) {
    const std::string_view body = text::TrimView(text);
    DateTime d;
    // Single letters take one or two digits, so this also reads what ToDefaultString writes. The
    // date alone is the second try, as each pattern must use up the whole text.
    if (TryParse(body, "M/d/yyyy H:m:s", d) || TryParse(body, "M/d/yyyy", d)) {
        return d;
    }
    throw FormatError("String was not recognized as a valid DateTime.");
}

// 2000 is a leap year by the 400 rule, while 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("Month must be 1 to 12");
    }
    const int* before = daysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    // Neighbouring table entries differ by the month's length: February in a leap year is 60 - 31
    // = 29.
    return before[month] - before[month - 1];
}

int64_t ParseIsoDate(std::string_view text) {
    DateTime d;
    int64_t fraction = 0;
    size_t at = 0;
    bool ok = ReadNumber(text, at, 4, 4, d.year) && ExpectChar(text, at, '-') && ReadNumber(text, at, 2, 2, d.month) &&
              ExpectChar(text, at, '-') && ReadNumber(text, at, 2, 2, d.day);
    // Once a T or a space is there, a time must follow, so "2026-12-30T" is refused.
    if (ok && (ExpectChar(text, at, 'T') || ExpectChar(text, at, ' '))) {
        ok = ParseIsoTime(text, at, d, fraction);
    }
    if (ok) {
        // The result is ignored because the Z is optional. It is also taken straight after a date
        // without a time.
        ExpectChar(text, at, 'Z');
        ok = at == text.size() && FieldsAreValid(d);
    }
    if (!ok) {
        throw FormatError("Not a date of the form 2026-12-30 or 2026-12-30T08:00:00: " + std::string(text));
    }
    // The fraction never went into d, so it is added here. It is below one second, which keeps the
    // sum within MaxTicks.
    return d.ToTicks() + fraction;
}

} // namespace engine
