/*
 * Turns table cells into field values by one pattern: trim the blanks, parse, and return false on
 * failure. The integer overloads share ConvertInteger, while bool and float have their own parse.
 */
#include "game/config/framework/ConfigCells.h"

#include <limits>

namespace holdout::configcells {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// Integers go through the 64-bit parser so that every width shares one strict form.
template <class T>
bool ConvertInteger(std::string_view cell, T& out) {
    int64_t value = 0;
    if (!engine::text::TryParseInt64(TrimBlanks(cell), value)) {
        return false;
    }
    // Rejects instead of wrapping: "300" for a uint8_t is above 255, so it fails and out is left
    // untouched. The limits of T must fit in int64_t.
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<int64_t>(std::numeric_limits<T>::max())) {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view cell) {
    size_t start = 0;
    size_t end = cell.size();
    // The start < end test ends the scan on an all-blank cell, which yields an empty view. The
    // result points into the caller's text.
    while (start < end && IsBlankChar(cell[start])) {
        ++start;
    }
    while (end > start && IsBlankChar(cell[end - 1])) {
        --end;
    }
    return cell.substr(start, end - start);
}

bool Convert(std::string_view cell, bool& out) {
    const std::string_view trimmed = TrimBlanks(cell);
    if (trimmed == "1" || engine::text::EqualsIgnoreCase(trimmed, "true")) {
        out = true;
        return true;
    }
    if (trimmed == "0" || engine::text::EqualsIgnoreCase(trimmed, "false")) {
        out = false;
        return true;
    }
    // Other forms, such as "2" or an empty cell, are refused and out keeps its value.
    return false;
}

bool Convert(std::string_view cell, float& out) { return engine::text::TryParseFloat(TrimBlanks(cell), out); }
// The cell is read as a number, not a character: "7" gives 7.
bool Convert(std::string_view cell, uint8_t& out) { return ConvertInteger(cell, out); }
bool Convert(std::string_view cell, int16_t& out) { return ConvertInteger(cell, out); }
bool Convert(std::string_view cell, uint16_t& out) { return ConvertInteger(cell, out); }
bool Convert(std::string_view cell, int32_t& out) { return ConvertInteger(cell, out); }
bool Convert(std::string_view cell, uint32_t& out) { return ConvertInteger(cell, out); }

}  // namespace holdout::configcells
