#pragma once
// The texture that rasterised glyphs are packed into: one alpha channel, rows packed on
// shelves. It grows when full; past its largest size it starts again empty and bumps its
// generation, so that text drawn from it lays itself out anew.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph's bitmap in the atlas and where it sits against the pen, in pixels (top is up).
struct GlyphImage {
    int x = 0;
    int y = 0;  // row of the bitmap's top line in the atlas (rows run down)
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
};

class GlyphAtlas {
public:
    static constexpr int kMaximumSize = 4096;

    explicit GlyphAtlas(int width = 512, int height = 512);

    static uint64_t Key(int face, uint32_t glyph, int pixelSize) {
        return (static_cast<uint64_t>(face & 0xff) << 56) | (static_cast<uint64_t>(pixelSize & 0xffff) << 40) | glyph;
    }
    const GlyphImage* Find(uint64_t key) const;
    // Copies the bitmap in (rows top first, pitch bytes apart).
    const GlyphImage& Add(uint64_t key, const uint8_t* alpha, int width, int height, int pitch, int left, int top);

    int width() const { return atlasWidth; }
    int height() const { return atlasHeight; }
    // width * height coverage bytes, row 0 at the top.
    const std::vector<uint8_t>& pixels() const { return coverage; }
    // Bumped by every change of the pixels, so an uploaded copy knows when it is stale.
    uint64_t version() const { return changeVersion; }
    // Bumped when the atlas starts again empty: every GlyphImage taken before is void.
    uint64_t generation() const { return clearGeneration; }
    int glyphCount() const { return static_cast<int>(images.size()); }

private:
    bool Place(int width, int height, int& x, int& y);
    void Grow();
    void Clear();

    static constexpr int kPadding = 1;
    int atlasWidth;
    int atlasHeight;
    std::vector<uint8_t> coverage;
    std::unordered_map<uint64_t, GlyphImage> images;
    int shelfX = kPadding;
    int shelfY = kPadding;
    int shelfHeight = 0;
    uint64_t changeVersion = 1;
    uint64_t clearGeneration = 0;
};

}  // namespace engine
