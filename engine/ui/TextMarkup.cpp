/*
 * Splits label text into coloured runs in one pass. Ordinary bytes gather in a buffer until
 * TagLength finds a tag; Parse then flushes the buffer before it pushes or pops the colour stack,
 * so text keeps the colour in force when it was read. Strip joins the same runs and ignores their
 * colours.
 */
#include "engine/ui/TextMarkup.h"

#include <optional>

namespace engine {

namespace {

// The length of the markup tag at text[at], or 0 when none starts there.
size_t TagLength(std::string_view text, size_t at, std::optional<Color>& color) {
    color.reset();
    if (text[at] != '[') {
        return 0;
    }
    if (text.substr(at, 3) == "[-]") {
        return 3;
    }
    if (at + 8 <= text.size() && text[at + 7] == ']') {
        color = Color::FromHex(text.substr(at + 1, 6));
        // When FromHex gives no colour, the bracket is kept as ordinary text.
        return color ? 8 : 0;
    }
    return 0;
}

}  // namespace

std::vector<ColoredRun> TextMarkup::Parse(std::string_view text, Color base) {
    std::vector<ColoredRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    const auto flush = [&] {
        if (!current.empty()) {
            runs.push_back({std::move(current), stack.back()});
            // A moved-from string has unspecified content, so it is cleared before reuse.
            current.clear();
        }
    };
    for (size_t at = 0; at < text.size();) {
        std::optional<Color> color;
        const size_t tag = TagLength(text, at, color);
        if (tag == 0) {
            current += text[at++];
            continue;
        }
        flush();
        // In "a[ff0000]b[-]c", b is red and c has the base colour again. The base is never popped,
        // so a surplus "[-]" disappears without effect.
        if (color) {
            stack.push_back({color->r, color->g, color->b, base.a});
        } else if (stack.size() > 1) {
            stack.pop_back();
        }
        at += tag;
    }
    flush();
    return runs;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string plain;
    for (const ColoredRun& run : Parse(text, Color::white())) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
