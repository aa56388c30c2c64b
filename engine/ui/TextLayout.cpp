/*
 * Turns text into positioned, coloured glyphs. Lay joins the markup runs into one plain string
 * with colour spans by byte offset, shapes each paragraph whole and has BreakLines cut it in em
 * units. The lines are scaled to pixels and gathered first, because alignment needs the widest
 * one; a second pass adds each line's offset and baseline. Glyph clusters are byte offsets into
 * the paragraph and link glyphs back to their characters and colours.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// A byte range of the plain text, end excluded, in one colour.
struct Span {
    uint32_t start;
    uint32_t end;
    Color color;
};

// These never make a line overflow, do not count in its width at the end, and are skipped where a
// wrapped line starts.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0; }

// Scripts written without spaces that may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x3040 && c <= 0x30ff) ||  // kana
           (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef);
}

struct Line {
    size_t begin;  // glyph indices into the shaped paragraph
    size_t end;
    float startX;  // pen position (em) where the line starts
    float width;   // em, trailing spaces left out
};

// Splits one shaped paragraph into lines no wider than maxWidth em (0: no limit).
std::vector<Line> BreakLines(const ShapedText& shaped, std::string_view text, float maxWidth) {
    std::vector<Line> lines;
    const auto& glyphs = shaped.glyphs;
    const auto charAt = [&](size_t i) {
        size_t offset = glyphs[i].cluster;
        return utf8::Next(text, offset);
    };
    // Measures to the right edge of the last glyph that is not a space; a range of spaces alone
    // has width 0.
    const auto widthOf = [&](size_t begin, size_t end, float startX) {
        while (end > begin && IsSpace(charAt(end - 1))) {
            --end;
        }
        return end == begin ? 0.0f : glyphs[end - 1].x + glyphs[end - 1].advance - startX;
    };
    size_t begin = 0;
    float startX = 0.0f;
    size_t lastBreak = 0;  // where the current line could end; not past begin: none yet
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = charAt(i);
        // The first glyph of a line never overflows, so one wider than the limit still gets a
        // line. Marks without advance stay on the line of their base.
        const bool overflows = maxWidth > 0.0f && i > begin && !IsSpace(c) && glyphs[i].advance > 0.0f &&
                               glyphs[i].x + glyphs[i].advance - startX > maxWidth;
        if (overflows) {
            // Inside a word only when nothing else can break; never between a base and its marks.
            size_t cut = BreaksAnywhere(c) || lastBreak <= begin ? i : lastBreak;
            // Glyphs of one cluster stay together, but at least one glyph is left on the line so
            // that the loop always advances.
            while (cut > begin + 1 && glyphs[cut].cluster == glyphs[cut - 1].cluster) {
                --cut;
            }
            // With a limit of 5 and advances of 1, "one two" overflows at "w": the cut is 4, just
            // after the space, and the line is 3 wide.
            lines.push_back({begin, cut, startX, widthOf(begin, cut, startX)});
            begin = cut;
            while (begin < glyphs.size() && IsSpace(charAt(begin))) {
                ++begin;
            }
            startX = begin < glyphs.size() ? glyphs[begin].x : 0.0f;
            // The cut lies past the old begin, so begin is at least 1 here. The loop's increment
            // resumes at begin, measuring the moved glyphs again from the new startX.
            i = begin - 1;
            continue;
        }
        if (IsSpace(c) || BreaksAnywhere(c)) {
            lastBreak = i + 1;
        }
    }
    // An empty paragraph still yields one line, so blank lines take up height.
    if (begin < glyphs.size() || lines.empty()) {
        lines.push_back({begin, glyphs.size(), startX, widthOf(begin, glyphs.size(), startX)});
    }
    return lines;
}

}  // namespace

TextLayoutResult TextLayout::Lay(const Font& font, std::string_view text, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    std::string plain;
    std::vector<Span> spans;
    if (settings.markup) {
        for (ColoredRun& run : TextMarkup::Parse(text, settings.color)) {
            const auto start = static_cast<uint32_t>(plain.size());
            plain += run.text;
            spans.push_back({start, static_cast<uint32_t>(plain.size()), run.color});
        }
    } else {
        plain = text;
        spans.push_back({0, static_cast<uint32_t>(plain.size()), settings.color});
    }

    const float size = settings.fontSize;
    const float lineStep = font.lineHeight(size) + settings.spacingY;
    // Shaped positions are in em, so the limit must be too: 200 pixels at size 20 is 10.
    const float maxWidthEm = settings.lineWidth > 0.0f ? settings.lineWidth / size : 0.0f;
    struct PlacedLine {
        std::vector<LaidGlyph> glyphs;
        float width;
    };
    std::vector<PlacedLine> placed;

    // The end itself is included, so empty text gives one line and "a\n" gives two.
    for (size_t paragraphStart = 0; paragraphStart <= plain.size();) {
        size_t paragraphEnd = plain.find('\n', paragraphStart);
        if (paragraphEnd == std::string::npos) {
            paragraphEnd = plain.size();
        }
        const std::string_view paragraph(plain.data() + paragraphStart, paragraphEnd - paragraphStart);
        const ShapedText shaped = font.Shape(paragraph);
        size_t spanIndex = 0;
        for (const Line& line : BreakLines(shaped, paragraph, maxWidthEm)) {
            PlacedLine out{{}, line.width * size};
            for (size_t i = line.begin; i < line.end; ++i) {
                const ShapedGlyph& g = shaped.glyphs[i];
                const uint32_t at = static_cast<uint32_t>(paragraphStart) + g.cluster;
                spanIndex = 0;
                // Finds the first span that ends past this byte: with spans 0 to 3 and 3 to 5,
                // byte 3 takes the second.
                while (spanIndex + 1 < spans.size() && spans[spanIndex].end <= at) {
                    ++spanIndex;
                }
                const Color color = spans.empty() ? settings.color : spans[spanIndex].color;
                out.glyphs.push_back({g.face, g.glyph, (g.x - line.startX) * size, g.y * size, color});
            }
            placed.push_back(std::move(out));
        }
        paragraphStart = paragraphEnd + 1;
        if (paragraphEnd == plain.size()) {
            break;
        }
    }
    // Done before the block is measured, so dropped lines affect neither its width nor its height.
    if (settings.maxLines > 0 && static_cast<int>(placed.size()) > settings.maxLines) {
        placed.resize(static_cast<size_t>(settings.maxLines));
    }

    float blockWidth = 0.0f;
    for (const PlacedLine& line : placed) {
        blockWidth = std::max(blockWidth, line.width);
    }
    const float ascent = font.ascender(size);
    for (size_t lineIndex = 0; lineIndex < placed.size(); ++lineIndex) {
        const PlacedLine& line = placed[lineIndex];
        float offset = 0.0f;
        // Aligned within the widest line, not settings.lineWidth: in a block 100 wide, a line of
        // 60 moves by 20 when centred and by 40 to the right.
        if (settings.alignment == TextAlignment::Center) {
            offset = (blockWidth - line.width) * 0.5f;
        } else if (settings.alignment == TextAlignment::Right) {
            offset = blockWidth - line.width;
        }
        // With an ascent of 16 and a step of 20, the baselines are -16, -36 and -56.
        const float baseline = -(ascent + static_cast<float>(lineIndex) * lineStep);
        for (LaidGlyph glyph : line.glyphs) {
            glyph.x += offset;
            glyph.y += baseline;
            result.glyphs.push_back(glyph);
        }
        result.lineWidths.push_back(line.width);
    }
    const float lineCount = static_cast<float>(placed.size());
    // Spacing counts only between lines: three lines of 20 with a spacing of 5 are 70 high.
    result.printedSize = {blockWidth, lineCount > 0 ? lineCount * font.lineHeight(size) + (lineCount - 1) * settings.spacingY : 0.0f};
    return result;
}

}  // namespace engine
