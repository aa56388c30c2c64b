#pragma once
// Lays marked-up text out in lines: colour runs, explicit line breaks, wrapping at a line
// width (between words, between CJK characters, inside a word only when it alone is too
// long), alignment. Units are pixels of the interface's virtual resolution.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextMesh.h"  // TextAlignment, shared with text in the scene
#include "engine/ui/TextMarkup.h"

namespace engine {

class Font;

struct LaidGlyph {
    int face = 0;
    uint32_t glyph = 0;
    // The glyph's origin: x from the block's left edge, y the baseline, from the block's top
    // edge upwards (so negative).
    float x = 0.0f;
    float y = 0.0f;
    Color color;
};

struct TextLayoutSettings {
    float fontSize = 20.0f;
    float lineWidth = 0.0f;    // 0: lines break only at "\n"
    float spacingY = 0.0f;     // added between lines
    int maxLines = 0;          // 0: any number; lines past it are dropped
    TextAlignment alignment = TextAlignment::Left;
    bool markup = true;        // read "[rrggbb]" and "[-]"
    Color color = Color::white();
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    // Width of the widest line and height of all lines, in pixels.
    Vector2 printedSize;
};

class TextLayout {
public:
    static TextLayoutResult Lay(const Font& font, std::string_view text, const TextLayoutSettings& settings);
};

}  // namespace engine
