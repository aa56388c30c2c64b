#pragma once
// Conversion of one table cell to a field value. Blanks (spaces and TABs) around a number,
// bool or enumeration cell are ignored; text cells are taken exactly as written.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "game/config/framework/ConfigColumns.h"

namespace holdout::configcells {

std::string_view TrimBlanks(std::string_view cell);
inline bool IsBlank(std::string_view cell) { return TrimBlanks(cell).empty(); }

// Each returns false when the cell is not of the form or range of the type.
bool Convert(std::string_view cell, bool& out);
bool Convert(std::string_view cell, float& out);
bool Convert(std::string_view cell, uint8_t& out);
bool Convert(std::string_view cell, int16_t& out);
bool Convert(std::string_view cell, uint16_t& out);
bool Convert(std::string_view cell, int32_t& out);
bool Convert(std::string_view cell, uint32_t& out);

// An enumeration cell holds a value's name, letters in any case, or a number in the range of
// the enumeration's underlying type.
template <NamedEnum E>
bool Convert(std::string_view cell, E& out) {
    const std::string_view trimmed = TrimBlanks(cell);
    for (const EnumName<E>& entry : EnumNames<E>::values) {
        if (engine::text::EqualsIgnoreCase(entry.name, trimmed)) {
            out = entry.value;
            return true;
        }
    }
    std::underlying_type_t<E> number{};
    if (!Convert(trimmed, number)) {
        return false;
    }
    out = static_cast<E>(number);
    return true;
}

// What the type is called in error texts, with its article.
template <class F>
constexpr std::string_view TypeLabel() {
    if constexpr (std::is_same_v<F, bool>) {
        return "a bool";
    } else if constexpr (std::is_same_v<F, float>) {
        return "a 32-bit floating point number";
    } else if constexpr (std::is_same_v<F, uint8_t>) {
        return "an 8-bit unsigned integer";
    } else if constexpr (std::is_same_v<F, int16_t>) {
        return "a 16-bit signed integer";
    } else if constexpr (std::is_same_v<F, uint16_t>) {
        return "a 16-bit unsigned integer";
    } else if constexpr (std::is_same_v<F, int32_t>) {
        return "a 32-bit signed integer";
    } else if constexpr (std::is_same_v<F, uint32_t>) {
        return "a 32-bit unsigned integer";
    } else {
        return "a value name or number";
    }
}

}  // namespace holdout::configcells
