/*
 * Lays text out lazily and turns it into quads that sample a glyph atlas shared by all labels.
 * Setters that affect the layout mark it stale, and ProcessText redoes it when the size is asked
 * for or the geometry is filled. OnFill rasterises the glyphs at screen resolution, notes the
 * atlas stamp and then emits the quads. When the stamp later differs, OutOfDate reports that the
 * texture coordinates no longer fit.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/UICamera.h"

namespace engine {

namespace {

constexpr int kSmallestRaster = 4;
constexpr int kLargestRaster = 256;

float AlignFactor(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return 0.0f;
        case TextAlignment::Center: return 0.5f;
        case TextAlignment::Right: return 1.0f;
    }
    return 0.0f;
}

}  // namespace

Font& UILabel::font() { return Font::Default(); }

uint64_t UILabel::glyphStamp() {
    const GlyphAtlas& atlas = font().atlas();
    // Meant only for comparing: generation sits above bit 32, width above bit 16 and height below,
    // so generation 1 at 512 by 256 gives 0x102000100.
    return (atlas.generation() << 32) ^ (static_cast<uint64_t>(atlas.width()) << 16) ^ static_cast<uint64_t>(atlas.height());
}

const std::shared_ptr<Texture2D>& UILabel::glyphTexture() {
    static std::shared_ptr<Texture2D> texture;
    static uint64_t syncedVersion = 0;
    const GlyphAtlas& atlas = font().atlas();
    if (texture && syncedVersion == atlas.version()) {
        return texture;
    }
    // A new texture is made only when the atlas size differs; otherwise the pixels are replaced in
    // the existing one, and pointers to it stay valid.
    if (!texture || texture->width() != atlas.width() || texture->height() != atlas.height()) {
        texture = std::make_shared<Texture2D>(atlas.width(), atlas.height());
        texture->SetName("Glyphs");
        texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    // White with the coverage as alpha; the atlas counts rows down, the texture up.
    std::vector<Color32> pixels(static_cast<size_t>(atlas.width()) * atlas.height());
    const std::vector<uint8_t>& coverage = atlas.pixels();
    for (int row = 0; row < atlas.height(); ++row) {
        const size_t from = static_cast<size_t>(row) * atlas.width();
        // In an atlas 256 rows high, row 0 is written to row 255 and row 255 to row 0.
        const size_t to = static_cast<size_t>(atlas.height() - 1 - row) * atlas.width();
        for (int x = 0; x < atlas.width(); ++x) {
            pixels[to + x] = {255, 255, 255, coverage[from + x]};
        }
    }
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    syncedVersion = atlas.version();
    return texture;
}

void UILabel::SetText(std::string value) {
    if (value != labelText) {
        labelText = std::move(value);
        Invalidate();
    }
}

void UILabel::SetFontSize(int value) {
    value = std::max(1, value);
    if (value != size) {
        size = value;
        Invalidate();
    }
}

void UILabel::SetAlignment(TextAlignment value) {
    align = value;
    Invalidate();
}

void UILabel::SetOverflow(Overflow value) {
    overflowMode = value;
    Invalidate();
}

void UILabel::SetLineWidth(int value) {
    if (value > 0) {
        overflowMode = Overflow::ResizeHeight;
        SetWidth(value);
    } else {
        overflowMode = Overflow::ResizeFreely;
    }
    Invalidate();
}

void UILabel::SetMaxLineCount(int value) {
    maxLines = std::max(0, value);
    Invalidate();
}

void UILabel::SetSpacingY(float value) {
    lineSpacing = value;
    Invalidate();
}

void UILabel::SetSupportEncoding(bool value) {
    encoding = value;
    Invalidate();
}

void UILabel::SetEffectStyle(Effect value) {
    effect = value;
    // Effects add quads but do not move glyphs, so the geometry is refilled without a new layout.
    MarkAsChanged();
}

void UILabel::SetEffectColor(const Color& value) {
    effectTint = value;
    MarkAsChanged();
}

void UILabel::SetEffectDistance(const Vector2& value) {
    effectOffset = value;
    MarkAsChanged();
}

void UILabel::Invalidate() {
    layoutChanged = true;
    MarkAsChanged();
}

void UILabel::OnDimensionsChanged() {
    // With ResizeFreely the lines do not depend on the widget's size, so a resize leaves the
    // layout valid.
    if (overflowMode != Overflow::ResizeFreely) {
        layoutChanged = true;
    }
}

bool UILabel::OutOfDate() const { return filledStamp != glyphStamp(); }

Vector2 UILabel::printedSize() {
    ProcessText();
    return laid.printedSize;
}

void UILabel::ProcessText() {
    // The colour is part of the layout because it is passed in the settings and each laid glyph
    // carries its own.
    if (!layoutChanged && laidColor == color()) {
        return;
    }
    laidColor = color();
    TextLayoutSettings settings;
    settings.fontSize = static_cast<float>(size);
    settings.alignment = align;
    settings.spacingY = lineSpacing;
    settings.maxLines = maxLines;
    settings.markup = encoding;
    settings.color = color();
    settings.lineWidth = overflowMode == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width());
    const Font& f = font();
    if (overflowMode == Overflow::ClampContent) {
        // Lines that fit: n lines need n line heights and n - 1 spacings, hence the spacing added
        // to the height. With line height 24, spacing 4 and height 80 this is 84 / 28 = 3. At
        // least one line is kept, and a smaller maxLines wins.
        const float step = f.lineHeight(settings.fontSize) + lineSpacing;
        const int fitting = std::max(1, static_cast<int>((static_cast<float>(height()) + lineSpacing) / step));
        settings.maxLines = maxLines > 0 ? std::min(maxLines, fitting) : fitting;
    }
    laid = TextLayout::Lay(f, labelText, settings);
    if (overflowMode == Overflow::ShrinkContent) {
        // Each step lays the whole text out again, one unit smaller, until both extents fit or the
        // size is down to 1. Text of size 20 that fits at 17 costs three extra layouts. The 0.01
        // absorbs rounding.
        while (settings.fontSize > 1.0f &&
               (laid.printedSize.x > static_cast<float>(width()) + 0.01f || laid.printedSize.y > static_cast<float>(height()) + 0.01f)) {
            settings.fontSize -= 1.0f;
            laid = TextLayout::Lay(f, labelText, settings);
        }
    }
    laidSize = settings.fontSize;
    if (overflowMode == Overflow::ResizeFreely) {
        // Rounded up so that the widget is never smaller than its text: 40.2 becomes 41.
        SetDimensions(static_cast<int>(std::ceil(laid.printedSize.x)), static_cast<int>(std::ceil(laid.printedSize.y)));
    } else if (overflowMode == Overflow::ResizeHeight) {
        SetHeight(static_cast<int>(std::ceil(laid.printedSize.y)));
    }
    // Cleared after the resizing above, so that a flag raised by OnDimensionsChanged meanwhile
    // does not force another layout.
    layoutChanged = false;
}

void UILabel::MakePixelPerfect() {
    ProcessText();
    // In the other two modes the widget's size is the limit the text is fitted to, so it must not
    // be replaced by the printed size.
    if (overflowMode != Overflow::ShrinkContent && overflowMode != Overflow::ClampContent) {
        SetDimensions(static_cast<int>(std::ceil(laid.printedSize.x)), static_cast<int>(std::ceil(laid.printedSize.y)));
    }
    UIWidget::MakePixelPerfect();
}

const Texture2D* UILabel::mainTexture() const { return glyphTexture().get(); }

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    layoutChanged = true;
}

float UILabel::PixelDensity() const {
    const UICamera* routing = UICamera::ForLayer(gameObject().layer());
    const Camera* view = routing ? routing->camera() : nullptr;
    if (!view || !view->orthographic() || view->orthographicSize() <= 0.0f) {
        return 1.0f;
    }
    const float unitsToWorld = std::abs(transform().lossyScale().y);
    // An orthographic view spans twice its orthographicSize in world units. With size 1, a 720
    // pixel high view and a scale of 1/360, one unit covers 720 / 360 / 2 = 1 pixel.
    return unitsToWorld * view->pixelRect().height / (2.0f * view->orthographicSize());
}

void UILabel::OnFill(UIGeometry& geometry) {
    ProcessText();
    Font& f = font();
    GlyphAtlas& atlas = f.atlas();
    const int raster = std::clamp(static_cast<int>(std::lround(laidSize * PixelDensity())), kSmallestRaster, kLargestRaster);
    // Turns glyph pixels back into local units, so the raster size changes sharpness but not
    // layout: size 20 at density 2 is rasterised at 40, each pixel 0.5 units wide.
    const float unitsPerPixel = laidSize / static_cast<float>(raster);

    // Every glyph into the atlas first, so that the coordinates below use its final size.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generation = atlas.generation();
        for (const LaidGlyph& g : laid.glyphs) {
            f.RenderGlyph(g.face, g.glyph, raster);
        }
        // A changed generation means that glyphs placed earlier in this loop may be gone, so they
        // are all requested once more.
        if (atlas.generation() == generation) {
            break;
        }
    }
    // Taken after rasterising, since that can change the atlas itself; an earlier stamp would make
    // the label look out of date at once.
    filledStamp = glyphStamp();

    const auto corners = localCorners();
    // The pen starts at the widget's top left, moved by the spare width times the alignment
    // factor: 60 units of centred text in a width of 100 start 20 in.
    const Vector2 origin{corners[1].x + (static_cast<float>(width()) - laid.printedSize.x) * AlignFactor(align), corners[1].y};
    const float atlasW = static_cast<float>(atlas.width());
    const float atlasH = static_cast<float>(atlas.height());
    const auto addGlyphs = [&](Vector2 shift, const Color* tint) {
        for (const LaidGlyph& g : laid.glyphs) {
            const GlyphImage* image = atlas.Find(GlyphAtlas::Key(g.face, g.glyph, raster));
            // Glyphs without an image, or with an empty one, add no quad.
            if (!image || image->width == 0 || image->height == 0) {
                continue;
            }
            const Vector2 pen = origin + Vector2{g.x, g.y} + shift;
            const Vector2 min{pen.x + image->left * unitsPerPixel, pen.y + (image->top - image->height) * unitsPerPixel};
            const Vector2 max{pen.x + (image->left + image->width) * unitsPerPixel, pen.y + image->top * unitsPerPixel};
            // The atlas counts y from the top and the texture from the bottom: an image at y 0, 32
            // high in 256, spans v 0.875 to 1.
            const Vector2 uvMin{image->x / atlasW, 1.0f - (image->y + image->height) / atlasH};
            const Vector2 uvMax{(image->x + image->width) / atlasW, 1.0f - image->y / atlasH};
            Color c = tint ? *tint : g.color;
            // An effect copy takes the tint's colour but keeps the glyph's alpha as a factor, so
            // shadows and outlines fade with their text.
            if (tint) {
                c.a *= g.color.a;
            }
            geometry.AddQuad(min, max, uvMin, uvMax, c);
        }
    };
    if (effect == Effect::Shadow) {
        // Local y points up, so y is negated: a distance of (1, 1) puts the shadow right and
        // below.
        addGlyphs({effectOffset.x, -effectOffset.y}, &effectTint);
    } else if (effect == Effect::Outline) {
        for (const Vector2 d : {Vector2{effectOffset.x, effectOffset.y}, Vector2{-effectOffset.x, effectOffset.y},
                                Vector2{effectOffset.x, -effectOffset.y}, Vector2{-effectOffset.x, -effectOffset.y}}) {
            addGlyphs(d, &effectTint);
        }
    }
    // The text itself comes last so that it lies over its effect copies; an outlined glyph takes
    // five quads in all.
    addGlyphs(Vector2::zero(), nullptr);
}

}  // namespace engine
