/*
 * Turns JSON values into text in a caller-chosen layout and parses text back into values. Writing
 * recurses from WriteTo through the object and array writers, all appending to one output string,
 * while Parse measures nesting before it hands the text to the library. Raw text travels inside
 * the tree as a binary value with a private subtype, which lets preformatted numbers or JSON
 * fragments pass through unquoted.
 */
#include "engine/net/Json.h"

#include <cstdint>
#include <vector>

namespace engine::json {
namespace {

// Marks the binary values that stand for raw text.
constexpr std::uint8_t rawTextSubtype = 0x52;

void WriteTo(std::string& out, const Json& value, const JsonLayout& layout);

// Members come out in insertion order, since the Json type is ordered. The separator goes before
// each member but the first, so none trails at the end.
void WriteObject(std::string& out, const Json& object, const JsonLayout& layout) {
    out += layout.objectOpen;
    bool first = true;
    for (const auto& [name, member] : object.items()) {
        if (!first) {
            out += layout.memberSeparator;
        }
        first = false;
        out += Quote(name);
        out += layout.nameSeparator;
        WriteTo(out, member, layout);
    }
    out += layout.objectClose;
}

// With the default layout, two strings x and y give [ "x", "y" ], and an empty array gives both
// brackets with their inner spaces and nothing between.
void WriteArray(std::string& out, const Json& array, const JsonLayout& layout) {
    out += layout.arrayOpen;
    bool first = true;
    for (const Json& element : array) {
        if (!first) {
            out += layout.elementSeparator;
        }
        first = false;
        WriteTo(out, element, layout);
    }
    out += layout.arrayClose;
}

void WriteTo(std::string& out, const Json& value, const JsonLayout& layout) {
    switch (value.type()) {
    case Json::value_t::object:
        WriteObject(out, value, layout);
        break;
    case Json::value_t::array:
        WriteArray(out, value, layout);
        break;
    case Json::value_t::string:
        out += Quote(value.get_ref<const std::string&>());
        break;
    case Json::value_t::binary: {
        const auto& bytes = value.get_binary();
        // The bytes go out without quotes or escaping, so the caller must have put valid JSON in
        // them for the whole text to be valid.
        out.append(bytes.begin(), bytes.end());
        break;
    }
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        break;
    // Numbers and booleans are left, whose library form needs no layout.
    default:
        out += value.dump();
        break;
    }
}

// Counts nesting without parsing, skipping brackets inside strings.
bool NestsDeeperThan(std::string_view text, int limit) {
    // Exactly limit levels pass: with limit 2, "[[" is accepted and the third bracket of "[[["
    // returns true. Unmatched closers merely lower the count, as the parser rejects such text
    // afterwards.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

void AppendUnicodeEscape(std::string& out, unsigned char c) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    out += "\\u00";
    out += hexDigits[c >> 4];
    out += hexDigits[c & 0x0f];
}

} // namespace

Json RawText(std::string_view text) {
    return Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()), rawTextSubtype);
}

bool IsRawText(const Json& value) {
    return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == rawTextSubtype;
}

std::string Write(const Json& value, const JsonLayout& layout) {
    std::string out;
    WriteTo(out, value, layout);
    return out;
}

std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        switch (c) {
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        case '\b': quoted += "\\b"; break;
        case '\t': quoted += "\\t"; break;
        case '\n': quoted += "\\n"; break;
        case '\f': quoted += "\\f"; break;
        case '\r': quoted += "\\r"; break;
        default:
            // Any other control character raw would make the text unreadable JSON.
            if (static_cast<unsigned char>(c) < 0x20) {
                AppendUnicodeEscape(quoted, static_cast<unsigned char>(c));
            } else {
                // UTF-8 bytes from 0x80 up arrive here thanks to the unsigned cast; as negative
                // chars they would pass for control characters.
                quoted += c;
            }
            break;
        }
    }
    quoted += '"';
    return quoted;
}

std::optional<Json> Parse(std::string_view text, std::string& error) {
    // Scanned before parsing, so a tree returned from here has bounded depth and WriteTo can
    // recurse over it.
    if (NestsDeeperThan(text, maxDepth)) {
        error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        // The library reports bad input by throwing; callers get the message in error, which stays
        // untouched on success.
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<std::string> MemberText(const Json& object, std::string_view name, const JsonLayout& layout) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto found = object.find(std::string(name));
    if (found == object.end()) {
        return std::nullopt;
    }
    return Write(*found, layout);
}

// Unlike MemberText, a string comes back without quotes or escapes. Raw text comes back byte for
// byte, so a number formatted as 1.50 keeps its last zero.
std::optional<std::string> ScalarText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value.dump();
    case Json::value_t::binary: {
        const auto& bytes = value.get_binary();
        return std::string(bytes.begin(), bytes.end());
    }
    default:
        return std::nullopt;
    }
}

} // namespace engine::json
