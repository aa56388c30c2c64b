#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Number, bool and Base64 texts in the invariant forms that the save, the cloud data and the
// labels are written in, so that a stored value reads back exactly and a text the game writes
// is the same on every device, whatever its language settings.
// Parsers throw FormatError for a text of the wrong form and OverflowError for a value out of
// range; the Try forms return false instead and set the output to zero.
namespace engine::text {

// Integers: optional whitespace, an optional sign, then decimal digits, then optional
// whitespace. A minus sign on an unsigned type is an overflow unless the value is zero.
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
uint16_t ParseUInt16(std::string_view text);
uint8_t ParseByte(std::string_view text);
bool TryParseInt32(std::string_view text, int32_t& out);
bool TryParseInt64(std::string_view text, int64_t& out);
bool TryParseUInt16(std::string_view text, uint16_t& out);
bool TryParseByte(std::string_view text, uint8_t& out);

// Floats with a dot decimal point and an optional exponent; "NaN", "Infinity" and
// "-Infinity" in any case. A value beyond the type's range is an overflow; one too small to
// represent reads as zero.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

// "True" or "False" in any case, with surrounding whitespace.
bool ParseBool(std::string_view text);
bool TryParseBool(std::string_view text, bool& out);
std::string FormatBool(bool value);

// The general form: 7 significant digits for float, 15 for double, trailing zeros dropped,
// exponent form ("1E+07", "1.5E-05") when the exponent is at least the digit count or below
// -4. Halves round away from zero. Negative zero prints as "0".
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// "N<decimals>": thousands separated by ",", rounded half away from zero after the value is
// taken to 15 significant digits. A value that rounds to zero has no sign.
std::string FormatN(double value, int decimals);
std::string FormatN(int64_t value, int decimals);
// "F<decimals>": like FormatN without thousands separators.
std::string FormatFixed(double value, int decimals);
// "D<digits>": at least that many digits, zero padded, sign before the padding.
std::string FormatD(int64_t value, int minDigits);
// The custom pattern "0,0": at least two digits, thousands separated (0 -> "00", 5 -> "05").
std::string FormatGrouped(int64_t value);

// Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" for braces.
// Formats: D[n], N[n], F[n], G[n] and "0,0" for numbers (D on a float is a FormatError;
// G[n] sets the significant digits of a float);
// texts and bools ignore the format. An index without an argument is a FormatError.
using FormatArg = std::variant<int64_t, double, float, std::string, bool>;
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return FormatArg(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return FormatArg(std::string(1, value));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return FormatArg(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatArg(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatArg(static_cast<double>(value));
    } else {
        return FormatArg(std::string(std::string_view(value)));
    }
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArg converted[] = {MakeFormatArg(args)..., FormatArg(int64_t{0})};
    return FormatArgs(pattern, std::span<const FormatArg>(converted, sizeof...(Args)));
}

// Banker's rounding: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfToEven(double value);

// Standard Base64 with "=" padding. Decoding skips whitespace and throws FormatError for
// anything else that is not of the alphabet, or a length that is not a whole number of quads.
std::string ToBase64(std::span<const uint8_t> bytes);
std::string ToBase64(std::string_view bytes);
std::vector<uint8_t> FromBase64(std::string_view text);

// Lowercase hexadecimal, two digits a byte; ToHex32 is the 32-digit form of a 16-byte id.
std::string ToHex(std::span<const uint8_t> bytes);
std::string ToHex32(std::span<const uint8_t, 16> bytes);

// Splitting keeps empty parts unless asked to drop them: Split("a,,b", ',') has three parts,
// Split("", ',') one empty part.
std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);

// ASCII whitespace and letters only.
bool IsWhiteSpace(char c);
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Every occurrence of `from`, left to right; an empty `from` is std::invalid_argument.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

} // namespace engine::text
