#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// Objects keep their members in the order they were added or read.
using Json = nlohmann::ordered_json;

// How Write lays out a text. The defaults are the layout of the game's cloud document:
// {"a":"1", "b":[ "x", "y" ]}
struct JsonLayout {
    std::string objectOpen = "{";
    std::string objectClose = "}";
    std::string memberSeparator = ", ";
    // Between a member's quoted name and its value.
    std::string nameSeparator = ":";
    std::string arrayOpen = "[ ";
    std::string arrayClose = " ]";
    std::string elementSeparator = ", ";
};

// Documents nested deeper are refused by Parse, so that hostile input cannot exhaust the stack.
constexpr int maxDepth = 256;

// A value that Write copies out as it is: a number already formatted by the caller, or a
// piece of JSON text.
Json RawText(std::string_view text);
bool IsRawText(const Json& value);

std::string Write(const Json& value, const JsonLayout& layout = {});

// The text in double quotes, with backslash, double quote, backspace, tab, line feed, form
// feed and carriage return escaped by name, the other control characters as \u00XX, and every
// other character as it is.
std::string Quote(std::string_view text);

// None, with the reason in `error`, when the text is not JSON or nests too deep.
std::optional<Json> Parse(std::string_view text, std::string& error);

// A member's value as Write gives it, so a string comes with its quotes. None when the value
// is not an object or has no such member.
std::optional<std::string> MemberText(const Json& object, std::string_view name, const JsonLayout& layout = {});

// A scalar's text whether it was written quoted or bare: "12" and 12 both give 12, "true" and
// true both give true. None for objects, arrays and null.
std::optional<std::string> ScalarText(const Json& value);

} // namespace engine::json
