/*
 * Packs glyph bitmaps into one coverage buffer, left to right on shelves that stack downwards. Add
 * asks Place for a spot and, while none is free, enlarges the buffer through Grow or, at the
 * largest size, empties it through Clear. Add then copies the rows in and records where they went.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height)
    : atlasWidth(width), atlasHeight(height), coverage(static_cast<size_t>(width) * height, 0) {}

const GlyphImage* GlyphAtlas::Find(uint64_t key) const {
    const auto it = images.find(key);
    return it == images.end() ? nullptr : &it->second;
}

const GlyphImage& GlyphAtlas::Add(uint64_t key, const uint8_t* alpha, int width, int height, int pitch, int left,
                                  int top) {
    // Cropped to 4094 so that an empty atlas of 4096 with 1 pixel of padding on each side can hold
    // it; otherwise the loop below would not end.
    width = std::min(width, kMaximumSize - 2 * kPadding);
    height = std::min(height, kMaximumSize - 2 * kPadding);
    int x = 0;
    int y = 0;
    while (!Place(width, height, x, y)) {
        if (atlasWidth >= kMaximumSize && atlasHeight >= kMaximumSize) {
            Clear();
        } else {
            Grow();
        }
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(&coverage[static_cast<size_t>(y + row) * atlasWidth + x], alpha + static_cast<ptrdiff_t>(row) * pitch,
                    static_cast<size_t>(width));
    }
    ++changeVersion;
    // Looked up only after the loop, since Clear empties the map.
    GlyphImage& image = images[key];
    image = {x, y, width, height, left, top};
    return image;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // At shelfX 500 in an atlas 512 wide, a glyph 20 wide needs 521, so a new shelf starts below
    // the tallest glyph of this one.
    if (shelfX + width + kPadding > atlasWidth) {
        shelfY += shelfHeight + kPadding;
        shelfX = kPadding;
        shelfHeight = 0;
    }
    if (shelfX + width + kPadding > atlasWidth || shelfY + height + kPadding > atlasHeight) {
        return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += width + kPadding;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

// Placed glyphs keep their pixel places; only their texture coordinates change with the size.
void GlyphAtlas::Grow() {
    // The shorter side doubles, and height goes first when they are equal: 512x512, 512x1024,
    // 1024x1024.
    const int newWidth = atlasWidth < atlasHeight ? atlasWidth * 2 : atlasWidth;
    const int newHeight = atlasWidth < atlasHeight ? atlasHeight : atlasHeight * 2;
    std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * newHeight, 0);
    // Copied row by row because a new width changes where each row starts.
    for (int row = 0; row < atlasHeight; ++row) {
        std::memcpy(&grown[static_cast<size_t>(row) * newWidth], &coverage[static_cast<size_t>(row) * atlasWidth],
                    static_cast<size_t>(atlasWidth));
    }
    atlasWidth = newWidth;
    atlasHeight = newHeight;
    coverage = std::move(grown);
    ++changeVersion;
}

void GlyphAtlas::Clear() {
    std::fill(coverage.begin(), coverage.end(), 0);
    images.clear();
    shelfX = kPadding;
    shelfY = kPadding;
    shelfHeight = 0;
    ++changeVersion;
    ++clearGeneration;
}

}  // namespace engine
