/*
 * Turns text into numbers, flags and bytes and back, with fixed ASCII rules that take no account
 * of locale. Number parsing trims the text, checks its form and reports a status, which the public
 * functions turn either into an exception or into a false result. Number formatting goes through a
 * decimal digit string: the value is expanded, rounded as decimal digits, then laid out as fixed,
 * grouped or scientific text. Pattern formatting picks one of those layouts for each item from its
 * specifier. Base64, hex, splitting, trimming and replacing stand beside this, and no call leaves
 * state behind for the next.
 */
#include "engine/core/Text.h"

#include "engine/core/Errors.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine::text {

namespace {

// Shared by the integer and float parsers and by malformed patterns, so these failures carry the
// same text.
constexpr const char* badFormatMessage = "Input string was not in a correct format.";

// Lets one parser serve both public styles: the throwing functions map Format to FormatError and
// Overflow to OverflowError, while the Try functions treat both as false.
enum class ParseStatus { Ok, Format, Overflow };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the 26 ASCII letters change. Any other byte, including those of a multi-byte UTF-8
// character, passes through untouched.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// ---- Integers ----

// Reads sign and magnitude; a magnitude beyond 64 bits is reported as overflow.
ParseStatus ParseMagnitude(std::string_view text, bool& negative, uint64_t& magnitude) {
    std::string_view body = TrimView(text);
    negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) {
        return ParseStatus::Format;
    }
    magnitude = 0;
    // Overflow is only remembered here and the scan goes on, so a bad character further along
    // still makes the whole text a Format error instead of an Overflow.
    bool tooLarge = false;
    for (const char c : body) {
        if (!IsDigit(c)) {
            return ParseStatus::Format;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests magnitude * 10 + digit > max without computing it, since that sum would wrap. With
        // max 18446744073709551615 and magnitude 1844674407370955161, a digit 5 gives a bound of
        // 1844674407370955161 and passes; a digit 6 gives 1844674407370955160 and is too large.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    return tooLarge ? ParseStatus::Overflow : ParseStatus::Ok;
}

// Parses into 64 unsigned bits first and checks the range of T before narrowing, so no value is
// silently cut. For uint8_t, "300" is Overflow, and so is "-1", because its form is valid and only
// its range is not. The result is zeroed up front and stays 0 on failure.
template <class T>
ParseStatus ParseIntegral(std::string_view text, T& out) {
    out = 0;
    bool negative = false;
    uint64_t magnitude = 0;
    const ParseStatus status = ParseMagnitude(text, negative, magnitude);
    if (status != ParseStatus::Ok) {
        return status;
    }
    if (negative) {
        // |min| of a signed type is max + 1; unsigned types take only "-0".
        const uint64_t limit = std::is_signed_v<T> ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1 : 0;
        if (magnitude > limit) {
            return ParseStatus::Overflow;
        }
        // Negating in unsigned arithmetic reaches the minimum without signed overflow: for
        // int32_t, "-2147483648" has magnitude 2147483648, which equals the limit, and the wrapped
        // difference narrows to -2147483648.
        out = static_cast<T>(0 - magnitude);
        return ParseStatus::Ok;
    }
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return ParseStatus::Overflow;
    }
    out = static_cast<T>(magnitude);
    return ParseStatus::Ok;
}

// The type name must bring its own article ("an Int32"), as the message goes straight from "for"
// to the name. The float counterpart has the article in its message and takes the bare name.
template <class T>
T ParseIntegralOrThrow(std::string_view text, const char* typeName) {
    T value = 0;
    switch (ParseIntegral(text, value)) {
    case ParseStatus::Ok:
        return value;
    case ParseStatus::Overflow:
        throw OverflowError(std::string("Value was either too large or too small for ") + typeName + ".");
    case ParseStatus::Format:
        break;
    }
    throw FormatError(badFormatMessage);
}

// ---- Floats ----

// Checks digits[.digits][(e|E)[sign]digits] with at least one mantissa digit, and returns
// the decimal exponent of the first significant digit (for telling overflow from underflow).
bool CheckFloatForm(std::string_view body, int64_t& leadExponent, bool& allZero) {
    size_t i = 0;
    int64_t intDigits = 0;
    // The minimum value marks "no non-zero digit seen yet"; positions start at 0, so it can't be
    // mistaken for a real one. Positions count digits on both sides of the point and skip the
    // point itself.
    int64_t firstNonZero = std::numeric_limits<int64_t>::min();
    int64_t position = 0;
    int64_t mantissaDigits = 0;
    while (i < body.size() && IsDigit(body[i])) {
        if (body[i] != '0' && firstNonZero == std::numeric_limits<int64_t>::min()) {
            firstNonZero = position;
        }
        ++position;
        ++intDigits;
        ++i;
    }
    mantissaDigits = intDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) {
            if (body[i] != '0' && firstNonZero == std::numeric_limits<int64_t>::min()) {
                firstNonZero = position;
            }
            ++position;
            ++mantissaDigits;
            ++i;
        }
    }
    // Rejects an empty body, a lone "." and ".e5", while "5." and ".5" pass with one digit each.
    if (mantissaDigits == 0) {
        return false;
    }
    int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        // An exponent mark needs something after it, so "1e" and "1e+" fail here. Something that
        // isn't a digit, as in "1ex", is caught by the end-of-text check below.
        if (i == body.size()) {
            return false;
        }
        while (i < body.size() && IsDigit(body[i])) {
            // Stops accumulating once the exponent reaches a billion, so a long run of digits
            // can't overflow it. The remaining digits are still consumed, since they are valid
            // form, and a value that size is far outside the range of a double anyway.
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (body[i] - '0');
            }
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != body.size()) {
        return false;
    }
    allZero = firstNonZero == std::numeric_limits<int64_t>::min();
    // Gives the power of ten of the first non-zero digit. "123.4" has 3 integer digits and
    // position 0, so 0 + (3 - 1 - 0) = 2; "0.005" has 1 integer digit and position 3, so 0 + (1 -
    // 1 - 3) = -3.
    leadExponent = allZero ? 0 : exponent + (intDigits - 1 - firstNonZero);
    return true;
}

// Expects the sign to be stripped already. Case is ignored, "-Infinity" gives the negative
// infinity, and a sign before NaN is accepted but has no effect.
template <class T>
bool ParseSpecialFloat(std::string_view body, bool negative, T& out) {
    if (EqualsIgnoreCase(body, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    return false;
}

template <class T>
ParseStatus ParseFloating(std::string_view text, T& out) {
    out = 0;
    std::string_view body = TrimView(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (ParseSpecialFloat(body, negative, out)) {
        return ParseStatus::Ok;
    }
    int64_t leadExponent = 0;
    bool allZero = false;
    // Must come before from_chars, which would also take spellings such as "inf" that are not
    // accepted here. It also supplies the exponent needed to interpret a range error.
    if (!CheckFloatForm(body, leadExponent, allZero)) {
        return ParseStatus::Format;
    }
    T value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars reports the same error for too large and too small and leaves the value unset.
    // The leading exponent separates them: "1e400" has 400 and is Overflow, whereas "1e-400" has
    // -400 and quietly becomes zero.
    if (error == std::errc::result_out_of_range) {
        if (!allZero && leadExponent >= 0) {
            return ParseStatus::Overflow;
        }
        value = 0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return ParseStatus::Format;
    }
    // The sign is applied last, so "-0" and a negative underflow both give negative zero.
    out = negative ? -value : value;
    return ParseStatus::Ok;
}

template <class T>
T ParseFloatingOrThrow(std::string_view text, const char* typeName) {
    T value = 0;
    switch (ParseFloating(text, value)) {
    case ParseStatus::Ok:
        return value;
    case ParseStatus::Overflow:
        throw OverflowError(std::string("Value was either too large or too small for a ") + typeName + ".");
    case ParseStatus::Format:
        break;
    }
    throw FormatError(badFormatMessage);
}

// ---- Decimal digits for formatting ----

// A number as significant digits: value = 0.DIGITS x 10^scale. Zero has no digits.
struct DecimalNumber {
    bool negative = false;
    // Most significant digit first, without a point. Trailing zeros carry no information, because
    // readers of the digits get '0' for any position past the end.
    std::string digits;
    // Place of the decimal point relative to the first digit: 12.5 is "125" with scale 2, and 0.05
    // is "5" with scale -1.
    int scale = 0;
};

// The binary value's decimal expansion to 41 significant digits, enough that rounding it
// to 15 never differs from rounding the exact value.
DecimalNumber ToDecimal(double value) {
    // The value must be finite, because the code below relies on finding an 'e' in the text;
    // callers handle NaN and infinities first. Negative zero returns with its sign set, and the
    // rounding step clears it.
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value == 0) {
        return number;
    }
    char buffer[64];
    // A precision of 40 means 40 digits after the point plus one before it, 41 in all. With point,
    // 'e', sign and a three-digit exponent that is at most 47 characters, so the buffer is large
    // enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 40);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t exponentAt = text.find('e');
    number.digits.reserve(41);
    for (size_t i = 0; i < exponentAt; ++i) {
        if (text[i] != '.') {
            number.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    // from_chars for integers rejects a leading '+', so for "e+02" both characters are skipped and
    // "02" is read; for "e-05" only the 'e' is skipped and the minus stays.
    std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Scientific text has one digit before the point and this form has none, so the exponent goes
    // up by one: 1.25e+01 becomes 0.125 x 10^2.
    number.scale = exponent + 1;
    return number;
}

// Keeps `keep` digits, rounding half away from zero on the digit after; drops trailing zeros.
// A number that rounds to nothing becomes an unsigned zero.
void RoundDigits(DecimalNumber& number, int keep) {
    // A zero or negative count of kept digits is allowed. With 0 the first digit alone decides, so
    // 0.5 ("5", scale 0) becomes "1" with scale 1, which is 1. With a negative count nothing is
    // near enough to round up, and the number becomes zero.
    int i = 0;
    const int count = static_cast<int>(number.digits.size());
    while (i < keep && i < count) {
        ++i;
    }
    if (i == keep && i < count && number.digits[static_cast<size_t>(i)] >= '5') {
        // Nines that take the carry turn into zeros, which are simply dropped: "1995" kept to 3
        // digits loses both nines and becomes "2".
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++number.digits[static_cast<size_t>(i - 1)];
        } else {
            // The carry ran past the first digit, so the number gains a place: 9.99 ("999", scale
            // 1) kept to 2 digits becomes "1" with scale 2, which is 10.
            ++number.scale;
            number.digits = "1";
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '0') {
            --i;
        }
    }
    number.digits.resize(static_cast<size_t>(i));
    // Clearing the sign here keeps "-0" out of the output, for example when -0.001 is shown with
    // two decimals.
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
}

// Out-of-range positions read as '0'. This restores dropped trailing zeros and also supplies the
// zeros between the point and the first digit when the scale is negative.
char DigitAt(const DecimalNumber& number, int index) {
    return (index >= 0 && index < static_cast<int>(number.digits.size())) ? number.digits[static_cast<size_t>(index)] : '0';
}

// Integer digits with "," every three from the right, padded to minDigits first.
std::string GroupIntegerDigits(std::string digits, size_t minDigits, bool grouped) {
    if (digits.size() < minDigits) {
        digits.insert(0, minDigits - digits.size(), '0');
    }
    if (!grouped) {
        return digits;
    }
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the count of digits still to come is a multiple of three. For
        // 1234567 that is before index 1 (6 left) and index 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

// Empty when the scale is zero or less; the minimum digit count applied afterwards then supplies
// the "0" in front of the point.
std::string IntegerPart(const DecimalNumber& number) {
    std::string digits;
    for (int i = 0; i < number.scale; ++i) {
        digits.push_back(DigitAt(number, i));
    }
    return digits;
}

// Fixed-point text of an already rounded number.
std::string FixedText(const DecimalNumber& number, int decimals, size_t minIntegerDigits, bool grouped) {
    std::string out = number.negative ? "-" : "";
    out += GroupIntegerDigits(IntegerPart(number), minIntegerDigits, grouped);
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 0; k < decimals; ++k) {
            // The k-th decimal lies at index scale + k. For 0.05 ("5", scale -1), k = 0 reads
            // index -1 and gives '0', and k = 1 reads index 0 and gives '5'.
            out.push_back(DigitAt(number, number.scale + k));
        }
    }
    return out;
}

// Has to be asked before any decimal expansion, which can't represent these values. When it
// returns text, precision, padding and grouping are not applied.
std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return std::nullopt;
}

// Rounding to 15 digits first removes binary noise before the final rounding. 1.005 is stored as
// 1.00499999999999989..., which becomes 1.005 here and then 1.01 at two decimals; rounding the
// stored value directly would give 1.00.
DecimalNumber ToDecimal15(double value) {
    DecimalNumber number = ToDecimal(value);
    RoundDigits(number, 15);
    return number;
}

std::string FormatFixedDouble(double value, int decimals, size_t minIntegerDigits, bool grouped) {
    if (const auto special = NonFiniteText(value)) {
        return *special;
    }
    DecimalNumber number = ToDecimal15(value);
    // The digits to keep are those before the point plus the requested decimals: 1234.5 has scale
    // 4, so two decimals keep 6. For small numbers the scale is negative and lowers the count.
    RoundDigits(number, number.scale + decimals);
    return FixedText(number, decimals, minIntegerDigits, grouped);
}

// Avoids going through double, so all digits of a 64-bit value survive, where the 15-digit path
// would round them.
DecimalNumber IntegerToDecimal(int64_t value) {
    DecimalNumber number;
    number.negative = value < 0;
    // Negating as unsigned is well defined even for the smallest int64_t, whose magnitude doesn't
    // fit in the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude == 0) {
        number.negative = false;
        return number;
    }
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    // The scale was taken from the full length before this, so trimming doesn't change the value:
    // 1200 ends as "12" with scale 4.
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    return number;
}

// Shortest text at the given number of significant digits: trailing zeros and a needless point are
// left out, and both zeros give a plain "0".
std::string FormatGeneral(double value, int precision) {
    if (const auto special = NonFiniteText(value)) {
        return *special;
    }
    DecimalNumber number = ToDecimal(value);
    RoundDigits(number, precision);
    if (number.digits.empty()) {
        return "0";
    }
    const int exponent = number.scale - 1;
    // Decided after rounding, since a carry can add a place. At precision 7, 1234567 has exponent
    // 6 and stays plain, 12345678 has exponent 7 and becomes 1.234568E+07, and 9999999.6 rounds up
    // to 1E+07. On the small side 0.0001 stays plain and 0.00001 becomes 1E-05.
    const bool scientific = exponent >= precision || exponent < -4;
    std::string out = number.negative ? "-" : "";
    int integerDigits = scientific ? 1 : number.scale;
    size_t next = 0;
    if (integerDigits > 0) {
        for (int i = 0; i < integerDigits; ++i) {
            out.push_back(DigitAt(number, i));
        }
        next = static_cast<size_t>(integerDigits);
    } else {
        out.push_back('0');
    }
    if (next < number.digits.size() || integerDigits < 0) {
        out.push_back('.');
        // A negative scale counts the zeros right after the point: 0.00012 is "12" with scale -3,
        // so three zeros are written before the digits.
        for (; integerDigits < 0; ++integerDigits) {
            out.push_back('0');
        }
        out.append(number.digits, std::min(next, number.digits.size()));
    }
    if (scientific) {
        out += exponent < 0 ? "E-" : "E+";
        const std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
        // The exponent has at least two digits, as in E+07, and three where it needs them, as in
        // E+100.
        if (exponentDigits.size() < 2) {
            out.push_back('0');
        }
        out += exponentDigits;
    }
    return out;
}

// ---- Composite formatting ----

struct FormatSpecifier {
    char kind = 0;     // 0 for the default text, 'D', 'N', 'F', 'G', or 'C' for "0,0"
    // -1 means none was given, and the formatter for the argument's type then picks its own
    // default.
    int precision = -1;
};

FormatSpecifier ReadFormatSpecifier(std::string_view format) {
    FormatSpecifier specifier;
    if (format.empty()) {
        return specifier;
    }
    // Has to be matched as a whole before the letter check, which would reject the leading '0'.
    // The 'C' stored for it is an internal mark; a pattern that spells out "C" is refused below.
    if (format == "0,0") {
        specifier.kind = 'C';
        return specifier;
    }
    specifier.kind = AsciiUpper(format.front());
    if (specifier.kind != 'D' && specifier.kind != 'N' && specifier.kind != 'F' && specifier.kind != 'G') {
        throw FormatError("Format specifier was invalid.");
    }
    const std::string_view digits = format.substr(1);
    if (!digits.empty()) {
        int precision = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        // The whole rest must be a number, so "N2x" fails, and the limit of 99 bounds how much
        // padding or how many decimals a pattern can ask for.
        if (error != std::errc() || end != digits.data() + digits.size() || precision > 99) {
            throw FormatError("Format specifier was invalid.");
        }
        specifier.precision = precision;
    }
    return specifier;
}

std::string FormatIntegerArg(int64_t value, const FormatSpecifier& specifier) {
    switch (specifier.kind) {
    case 'D':
        return FormatD(value, specifier.precision < 0 ? 1 : specifier.precision);
    case 'N':
        return FormatN(value, specifier.precision < 0 ? 2 : specifier.precision);
    case 'F':
        return FixedText(IntegerToDecimal(value), specifier.precision < 0 ? 2 : specifier.precision, 1, false);
    case 'C':
        return FormatGrouped(value);
    default:
        return std::to_string(value);
    }
}

std::string FormatFloatingArg(double value, bool isFloat, const FormatSpecifier& specifier) {
    switch (specifier.kind) {
    case 'D':
        throw FormatError("Format specifier was invalid.");
    case 'N':
        return FormatN(value, specifier.precision < 0 ? 2 : specifier.precision);
    case 'F':
        return FormatFixed(value, specifier.precision < 0 ? 2 : specifier.precision);
    // At least two integer digits and no decimals: 5 gives "05" and 1234.5 gives "1,235".
    case 'C':
        return FormatFixedDouble(value, 0, 2, true);
    default:
        if (specifier.precision > 0) {
            return FormatGeneral(value, specifier.precision);
        }
        // A float has been widened to double by now, so its type must be passed along to get 7
        // digits. With 15, 0.1f would show as 0.100000001490116.
        return isFloat ? FormatFloat(static_cast<float>(value)) : FormatDouble(value);
    }
}

std::string FormatOneArg(const FormatArg& arg, std::string_view format) {
    // Strings and flags return before the specifier is read, so one given for them has no effect
    // and is not validated.
    if (const auto* text = std::get_if<std::string>(&arg)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&arg)) {
        return FormatBool(*flag);
    }
    const FormatSpecifier specifier = ReadFormatSpecifier(format);
    if (const auto* integer = std::get_if<int64_t>(&arg)) {
        return FormatIntegerArg(*integer, specifier);
    }
    if (const auto* single = std::get_if<float>(&arg)) {
        return FormatFloatingArg(*single, true, specifier);
    }
    return FormatFloatingArg(std::get<double>(arg), false, specifier);
}

[[noreturn]] void ThrowBadPattern() { throw FormatError(badFormatMessage); }

// Reads one "{...}" item starting after the "{" and appends its text; returns the index
// after the closing "}".
size_t AppendItem(std::string_view pattern, size_t i, std::span<const FormatArg> args, std::string& out) {
    size_t index = 0;
    const size_t indexStart = i;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        index = index * 10 + static_cast<size_t>(pattern[i] - '0');
        // The cap keeps the index from overflowing during a long run of digits; it is well above
        // any realistic argument count.
        if (index > 1'000'000) {
            ThrowBadPattern();
        }
        ++i;
    }
    if (i == indexStart) {
        ThrowBadPattern();
    }
    while (i < pattern.size() && pattern[i] == ' ') {
        ++i;
    }
    int alignment = 0;
    if (i < pattern.size() && pattern[i] == ',') {
        ++i;
        while (i < pattern.size() && pattern[i] == ' ') {
            ++i;
        }
        const size_t alignStart = i;
        if (i < pattern.size() && pattern[i] == '-') {
            ++i;
        }
        while (i < pattern.size() && IsDigit(pattern[i])) {
            ++i;
        }
        const auto [end, error] = std::from_chars(pattern.data() + alignStart, pattern.data() + i, alignment);
        // Also rejects an alignment with no digits, such as "{0,}" or "{0,-}", and one too large
        // for an int.
        if (error != std::errc() || end != pattern.data() + i) {
            ThrowBadPattern();
        }
        while (i < pattern.size() && pattern[i] == ' ') {
            ++i;
        }
    }
    std::string_view format;
    if (i < pattern.size() && pattern[i] == ':') {
        const size_t formatStart = ++i;
        // Stopping at '{' as well makes a nested brace fail the check for '}' below instead of
        // becoming part of the specifier.
        while (i < pattern.size() && pattern[i] != '}' && pattern[i] != '{') {
            ++i;
        }
        format = pattern.substr(formatStart, i - formatStart);
    }
    if (i >= pattern.size() || pattern[i] != '}') {
        ThrowBadPattern();
    }
    // Checked only after the item has proved well formed, so a syntax error is reported ahead of a
    // missing argument.
    if (index >= args.size()) {
        throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    const std::string text = FormatOneArg(args[index], format);
    // The sign picks the side and the size is a minimum: "42" gives "   42" with {0,5} and "42   "
    // with {0,-5}. Longer text is never cut. The width is counted in bytes, not visible
    // characters.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t padding = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) {
        out.append(padding, ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(padding, ' ');
    }
    return i + 1;
}

// ---- Base64 ----

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of the alphabet above. '=' also gives -1, so padding is rejected unless the decoder has
// already recognised it by its position.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

[[noreturn]] void ThrowBadBase64() {
    throw FormatError("The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding characters, or an illegal character among the padding characters.");
}

} // namespace

int32_t ParseInt32(std::string_view text) { return ParseIntegralOrThrow<int32_t>(text, "an Int32"); }
int64_t ParseInt64(std::string_view text) { return ParseIntegralOrThrow<int64_t>(text, "an Int64"); }
uint16_t ParseUInt16(std::string_view text) { return ParseIntegralOrThrow<uint16_t>(text, "a UInt16"); }
uint8_t ParseByte(std::string_view text) { return ParseIntegralOrThrow<uint8_t>(text, "an unsigned byte"); }

// The Try functions overwrite the output even when they fail: integers and floats are left at 0,
// so a default placed there beforehand is lost.
bool TryParseInt32(std::string_view text, int32_t& out) { return ParseIntegral(text, out) == ParseStatus::Ok; }
bool TryParseInt64(std::string_view text, int64_t& out) { return ParseIntegral(text, out) == ParseStatus::Ok; }
bool TryParseUInt16(std::string_view text, uint16_t& out) { return ParseIntegral(text, out) == ParseStatus::Ok; }
bool TryParseByte(std::string_view text, uint8_t& out) { return ParseIntegral(text, out) == ParseStatus::Ok; }

float ParseFloat(std::string_view text) { return ParseFloatingOrThrow<float>(text, "Single"); }
double ParseDouble(std::string_view text) { return ParseFloatingOrThrow<double>(text, "Double"); }
bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out) == ParseStatus::Ok; }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out) == ParseStatus::Ok; }

bool ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParseBool(text, value)) {
        throw FormatError("String was not recognized as a valid Boolean.");
    }
    return value;
}

// Takes only the two words, in any case and with surrounding whitespace; "1" and "yes" fail. The
// output is false both for "False" and for a failure, so only the return value tells them apart.
bool TryParseBool(std::string_view text, bool& out) {
    const std::string_view body = TrimView(text);
    out = false;
    if (EqualsIgnoreCase(body, "True")) {
        out = true;
        return true;
    }
    return EqualsIgnoreCase(body, "False");
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

// These digit counts favour short text over exact round trips: 0.1 + 0.2 prints as 0.3, and
// parsing the text may give a slightly different value.
std::string FormatFloat(float value) { return FormatGeneral(static_cast<double>(value), 7); }
std::string FormatDouble(double value) { return FormatGeneral(value, 15); }

std::string FormatN(double value, int decimals) { return FormatFixedDouble(value, decimals, 1, true); }

// Separate from the double overload so that large integers stay exact; only the sign, commas and
// zero decimals are added.
std::string FormatN(int64_t value, int decimals) { return FixedText(IntegerToDecimal(value), decimals, 1, true); }

std::string FormatFixed(double value, int decimals) { return FormatFixedDouble(value, decimals, 1, false); }

// The minus sign is not counted in the minimum, so -5 with 3 digits gives "-005".
std::string FormatD(int64_t value, int minDigits) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (minDigits > 0 && digits.size() < static_cast<size_t>(minDigits)) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string FormatGrouped(int64_t value) {
    const DecimalNumber number = IntegerToDecimal(value);
    return FixedText(number, 0, 2, true);
}

// Doubled braces stand for single ones, so "{{0}}" yields "{0}", and a lone '}' is an error.
// Argument text goes straight to the output and is not scanned again, so braces inside an argument
// are kept as they are.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '{') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            i = AppendItem(pattern, i + 1, args, out);
        } else if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            ThrowBadPattern();
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Ties go to the even neighbour: 2.5 has an even floor and gives 2, 3.5 gives 4, and -2.5 has
// floor -3, which is odd, so it gives -2. NaN and infinities come back unchanged.
double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every double
    double rounded = below + 1;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0)) {
        rounded = below;
    }
    // Only matters for zero results: -0.3 rounds to 0, and the copied sign makes it -0.0.
    return std::copysign(rounded, value);
}

std::string ToBase64(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t triple = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(base64Alphabet[(triple >> 18) & 63]);
        out.push_back(base64Alphabet[(triple >> 12) & 63]);
        out.push_back(base64Alphabet[(triple >> 6) & 63]);
        out.push_back(base64Alphabet[triple & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing low bits are filled with zeros. The single
        // byte 0x4D splits into 19 and 16, giving "TQ==".
        const uint32_t triple = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out.push_back(base64Alphabet[(triple >> 18) & 63]);
        out.push_back(base64Alphabet[(triple >> 12) & 63]);
        out.push_back(rest == 2 ? base64Alphabet[(triple >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string ToBase64(std::string_view bytes) {
    return ToBase64(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Whitespace is dropped first, so wrapped text decodes. After that the length must be a multiple
// of four, which makes the padding mandatory. Empty text gives no bytes.
std::vector<uint8_t> FromBase64(std::string_view text) {
    std::string quads;
    quads.reserve(text.size());
    for (const char c : text) {
        if (!IsWhiteSpace(c)) {
            quads.push_back(c);
        }
    }
    if (quads.size() % 4 != 0) {
        ThrowBadBase64();
    }
    size_t padding = 0;
    // At most two '=' count as padding. A third, or one further inside, is treated as data and is
    // rejected by the value lookup.
    while (padding < 2 && padding < quads.size() && quads[quads.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(quads.size() / 4 * 3);
    for (size_t i = 0; i < quads.size(); i += 4) {
        uint32_t quad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t at = i + k;
            const bool isPadding = at >= quads.size() - padding;
            const int value = isPadding ? 0 : Base64Value(quads[at]);
            if (value < 0) {
                ThrowBadBase64();
            }
            quad = (quad << 6) | static_cast<uint32_t>(value);
        }
        const bool last = i + 4 == quads.size();
        // Each padding character takes one byte off the last group: "TQ==" packs to 0x4D0000 and
        // yields only 0x4D.
        const size_t produced = last ? 3 - padding : 3;
        for (size_t k = 0; k < produced; ++k) {
            bytes.push_back(static_cast<uint8_t>(quad >> (16 - 8 * k)));
        }
    }
    return bytes;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        out.push_back(hexDigits[b >> 4]);
        out.push_back(hexDigits[b & 15]);
    }
    return out;
}

// The fixed extent makes the compiler enforce 16 bytes, so the result has exactly 32 characters.
std::string ToHex32(std::span<const uint8_t, 16> bytes) { return ToHex(std::span<const uint8_t>(bytes)); }

std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty) {
    // The view refers to this call's own parameter, which is fine because the parts are copied
    // into strings before it returns.
    return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> parts;
    // An empty separator would be found at every position without moving forward, so the text is
    // returned as a single part, or none if it is empty and empties are removed.
    if (separator.empty()) {
        if (!(removeEmpty && text.empty())) {
            parts.emplace_back(text);
        }
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        const std::string_view part = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Neighbouring and trailing separators produce empty parts: "a,,b," gives "a", "", "b",
        // "", or just "a", "b" when empties are removed.
        if (!(removeEmpty && part.empty())) {
            parts.emplace_back(part);
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + separator.size();
    }
    return parts;
}

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Non-ASCII spaces don't count.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's characters, so it must not outlive them; Trim makes an owning
// copy. Text of nothing but whitespace gives an empty view, since the second loop stops at begin.
std::string_view TrimView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = AsciiUpper(c);
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = AsciiLower(c);
    }
    return out;
}

// The size test is sound because folding ASCII case never changes the length. Accented letters
// match only if their bytes are identical.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at the same position forever, as the search resumes after a
    // match of length zero.
    if (from.empty()) {
        throw std::invalid_argument("Replace needs a non-empty text to look for");
    }
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t at = text.find(from, start);
        if (at == std::string_view::npos) {
            out.append(text.substr(start));
            return out;
        }
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues behind the match in the source, so inserted text is never searched and matches
        // don't overlap: replacing "aa" with "b" in "aaa" gives "ba".
        start = at + from.size();
    }
}

} // namespace engine::text
