/*
 * Turns a text mesh into a draw item. AppendTextMesh keeps one cached Mesh per instance id and
 * calls Fill only when the key from KeyOf or the glyph stamp has changed. Fill lays the text out,
 * rasterises its glyphs and writes a quad for each one that has pixels, in the text's local space.
 * The transform reaches the item as a matrix, so moving a text rebuilds nothing.
 */
#include "engine/ui/SceneTextDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UILabel.h"

namespace engine {

namespace {

// The size a text mesh has when it names none, and world units per point of size.
constexpr int kDefaultFontSize = 13;
constexpr float kWorldPerPoint = 0.1f;

// The share of the block that lies left of and above the anchor point: 0 for left and upper, 1 for
// right and lower.
Vector2 AnchorFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: return {0.0f, 0.0f};
        case TextAnchor::UpperCenter: return {0.5f, 0.0f};
        case TextAnchor::UpperRight: return {1.0f, 0.0f};
        case TextAnchor::MiddleLeft: return {0.0f, 0.5f};
        case TextAnchor::MiddleCenter: return {0.5f, 0.5f};
        case TextAnchor::MiddleRight: return {1.0f, 0.5f};
        case TextAnchor::LowerLeft: return {0.0f, 1.0f};
        case TextAnchor::LowerCenter: return {0.5f, 1.0f};
        case TextAnchor::LowerRight: return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

// Holds each text property that Fill reads. One newly read there must be added here too, or
// changing it would leave the old mesh in use.
std::string KeyOf(const TextMesh& text) {
    const Color c = text.color();
    return text.text() + '\x1f' + std::to_string(text.fontSize()) + ',' + std::to_string(text.characterSize()) + ',' +
           std::to_string(text.lineSpacing()) + ',' + std::to_string(static_cast<int>(text.anchor())) + ',' +
           std::to_string(static_cast<int>(text.alignment())) + ',' + (text.richText() ? "1" : "0") + ',' +
           std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) + ',' + std::to_string(c.a);
}

}  // namespace

GlyphTextDrawer& GlyphTextDrawer::Instance() {
    static GlyphTextDrawer drawer;
    return drawer;
}

void GlyphTextDrawer::Fill(const TextMesh& text, Mesh& mesh) const {
    Font& font = UILabel::font();
    const int size = text.fontSize() > 0 ? text.fontSize() : kDefaultFontSize;
    TextLayoutSettings settings;
    settings.fontSize = static_cast<float>(size);
    settings.alignment = text.alignment();
    settings.markup = text.richText();
    settings.color = text.color();
    // Lay adds this to the normal line height, so a line spacing of 1 gives 0 and 1.5 gives half a
    // line more.
    settings.spacingY = (text.lineSpacing() - 1.0f) * font.lineHeight(settings.fontSize);
    const TextLayoutResult laid = TextLayout::Lay(font, text.text(), settings);
    // Twice the font size, kept within 8 to 128 pixels: size 13 gives 26, size 100 gives 128.
    const int raster = std::clamp(size * 2, 8, 128);
    // All glyphs are rasterised before the first quad is built, because adding one can grow the
    // atlas and change texture coordinates already computed.
    for (const LaidGlyph& g : laid.glyphs) {
        font.RenderGlyph(g.face, g.glyph, raster);
    }
    const GlyphAtlas& atlas = font.atlas();
    // Size 13 rasterised at 26 makes a bitmap pixel 0.5 units, so the raster size affects
    // sharpness but not the size of the text.
    const float unitsPerPixel = settings.fontSize / static_cast<float>(raster);
    const float scale = text.characterSize() * kWorldPerPoint;
    const Vector2 anchor = AnchorFactor(text.anchor());
    // Laid text runs from y 0 at the top down to negative values. A 40 by 20 block anchored at its
    // middle gets the origin (-20, 10), so it spans x -20 to 20 and y 10 to -10.
    const Vector2 origin{-laid.printedSize.x * anchor.x, laid.printedSize.y * anchor.y};
    UIGeometry geometry;
    for (const LaidGlyph& g : laid.glyphs) {
        const GlyphImage* image = atlas.Find(GlyphAtlas::Key(g.face, g.glyph, raster));
        if (!image || image->width == 0) {
            continue;
        }
        const Vector2 pen = origin + Vector2{g.x, g.y};
        const Vector2 min{pen.x + image->left * unitsPerPixel, pen.y + (image->top - image->height) * unitsPerPixel};
        const Vector2 max{pen.x + (image->left + image->width) * unitsPerPixel, pen.y + image->top * unitsPerPixel};
        const float w = static_cast<float>(atlas.width());
        const float h = static_cast<float>(atlas.height());
        // Atlas rows run down while v runs up, so the bitmap's bottom edge gives the lower v.
        geometry.AddQuad(min * scale, max * scale, {image->x / w, 1.0f - (image->y + image->height) / h},
                         {(image->x + image->width) / w, 1.0f - image->y / h}, g.color);
    }
    mesh.Clear();
    mesh.SetVertices(std::move(geometry.positions));
    mesh.SetUV(std::move(geometry.uvs));
    mesh.SetColors(std::move(geometry.colors));
    mesh.SetTriangles(std::move(geometry.indices));
    mesh.RecalculateBounds();
}

void GlyphTextDrawer::AppendTextMesh(const TextMesh& text, DrawList& list) {
    const int64_t frame = Time::frameCount();
    if (frame != prunedFrame) {
        prunedFrame = frame;
        // Done once per frame, at its first text. In frame 10 this drops entries last drawn in
        // frame 8 or earlier.
        std::erase_if(entries, [frame](const auto& entry) { return entry.second.frame < frame - 1; });
    }
    Entry& entry = entries[text.GetInstanceID()];
    const std::string key = KeyOf(text);
    if (!entry.mesh) {
        entry.mesh = Mesh::Create("Text");
    }
    if (entry.key != key || entry.glyphs != UILabel::glyphStamp()) {
        Fill(text, *entry.mesh);
        entry.key = key;
        // Read after Fill, which may itself have added glyphs to the atlas.
        entry.glyphs = UILabel::glyphStamp();
    }
    entry.frame = frame;
    const Material* material = text.sharedMaterial() ? text.sharedMaterial().get() : TextMesh::DefaultMaterial().get();
    DrawItem item = text.MakeTextItem(*material);
    // The item only borrows the mesh. The entry owns it, and the pruning above keeps it through
    // the next frame.
    item.mesh = entry.mesh.get();
    item.model = text.transform().localToWorldMatrix();
    item.mainTexture = UILabel::glyphTexture().get();
    list.Add(item, item.model.MultiplyPoint3x4(entry.mesh->bounds().center));
}

}  // namespace engine
