#pragma once
// Text on the system's Noto fonts: a chain of faces tried per character (Latin, Cyrillic and
// Vietnamese in NotoSans, then Thai, then the CJK collection), each run of one face and
// script shaped with HarfBuzz. Shaping is unhinted and in em units, so a width scales
// linearly with the font size and measuring never depends on the screen.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

// One glyph of shaped text. Positions and advances are in em (multiply by the font size).
struct ShapedGlyph {
    int face = 0;           // index in the font's fallback chain
    uint32_t glyph = 0;     // glyph id in that face
    uint32_t cluster = 0;   // byte offset of its character in the text
    float x = 0.0f;         // pen position of the glyph's origin
    float y = 0.0f;
    float advance = 0.0f;   // zero for combining marks
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float width = 0.0f;  // em
};

// Where a face of the chain comes from.
struct FontFaceSource {
    std::string path;
    int index = 0;  // face index inside a collection (.ttc)
};

class Font {
public:
    // The Noto chain, found on first use (see FindSystemFaces). Lives for the whole run.
    static Font& Default();
    // The files of the Noto chain on this system, in fallback order; missing ones are left out.
    static std::vector<FontFaceSource> FindSystemFaces();

    explicit Font(const std::vector<FontFaceSource>& faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return !faces.empty(); }
    int faceCount() const { return static_cast<int>(faces.size()); }
    const std::string& facePath(int face) const;

    // Shapes one line of text (a line break is shaped as an ordinary character).
    ShapedText Shape(std::string_view utf8) const;
    // The width in pixels of the widest line ("\n" separates lines) at this font size.
    float Measure(std::string_view utf8, float size) const;
    // Width of the widest line and the height of all lines.
    struct Size {
        float width = 0.0f;
        float height = 0.0f;
    };
    Size MeasureSize(std::string_view utf8, float size) const;

    // Vertical metrics of the first face, in pixels at this size; descender is negative.
    float ascender(float size) const { return ascent * size; }
    float descender(float size) const { return descent * size; }
    float lineHeight(float size) const { return (ascent - descent) * size; }

    // The face of the chain that draws this character, or -1 when none does.
    int FaceFor(char32_t character) const;
    bool HasCharacter(char32_t character) const { return FaceFor(character) >= 0; }

    // The glyph's bitmap at this pixel size, rasterised into the atlas on first use.
    const GlyphImage& RenderGlyph(int face, uint32_t glyph, int pixelSize);

    GlyphAtlas& atlas() { return *glyphs; }
    const GlyphAtlas& atlas() const { return *glyphs; }

private:
    struct Face;
    std::vector<std::unique_ptr<Face>> faces;
    void* library = nullptr;  // FT_Library
    float ascent = 0.8f;
    float descent = -0.2f;
    std::unique_ptr<GlyphAtlas> glyphs;
    mutable std::unordered_map<char32_t, int> faceCache;
    mutable std::unordered_map<std::string, ShapedText> shapeCache;
};

}  // namespace engine
