/*
 * Decodes and encodes UTF-8 over plain byte strings. Next moves the caller's offset forward by at
 * least one byte per call, which is what lets the loop in Length end.
 */
#pragma once
// Walking UTF-8 text one character at a time; malformed bytes read as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The character at offset, advancing offset past it.
inline char32_t Next(std::string_view text, size_t& offset) {
    // Plain char may be signed, so bytes are read as unsigned before the comparisons. The offset
    // must be below text.size(); it is not checked here.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xe0) == 0xc0) {
        extra = 1;
        value = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        extra = 2;
        value = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++offset;
        return 0xfffd;
    }
    // A sequence cut short by the end of the text takes all remaining bytes as one U+FFFD.
    if (offset + extra >= text.size()) {
        offset = text.size();
        return 0xfffd;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xc0) != 0x80) {
            // Stops at the offending byte so that it is read again as a lead: C3 41 gives U+FFFD,
            // then 'A'.
            offset += i;
            return 0xfffd;
        }
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3f);
    }
    offset += extra + 1;
    return value;
}

// Picks the byte count by value: 0x20AC is below 0x10000 and becomes E2 82 AC.
inline void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// Number of characters (code points).
inline size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) {
        Next(text, offset);
    }
    return count;
}

}  // namespace engine::utf8
