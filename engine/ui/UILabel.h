#pragma once
// Text on a widget, in the Noto fallback chain, with "[rrggbb]" and "[-]" colour markup,
// alignment, wrapping at a line width, and a shadow or outline. The widget's size follows the
// printed text unless the text is made to fit the widget.

#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class Font;

class UILabel : public UIWidget {
public:
    enum class Effect { None, Shadow, Outline };
    enum class Overflow {
        ResizeFreely,   // width and height follow the text; lines break only at "\n"
        ResizeHeight,   // wraps at the widget's width; the height follows
        ClampContent,   // wraps at the width; lines that do not fit the height are dropped
        ShrinkContent,  // the font size shrinks until the text fits the widget
    };

    // The font every label draws with.
    static Font& font();
    // The texture of the font's glyph atlas, brought up to date with it.
    static const std::shared_ptr<Texture2D>& glyphTexture();
    // Changes whenever glyphs already placed in the atlas move (it grew or started again).
    static uint64_t glyphStamp();

    const std::string& text() const { return labelText; }
    void SetText(std::string value);
    int fontSize() const { return size; }
    void SetFontSize(int value);
    TextAlignment alignment() const { return align; }
    void SetAlignment(TextAlignment value);
    Overflow overflow() const { return overflowMode; }
    void SetOverflow(Overflow value);
    // The width lines wrap at, 0 for none (sets ResizeHeight or ResizeFreely).
    int lineWidth() const { return overflowMode == Overflow::ResizeFreely ? 0 : width(); }
    void SetLineWidth(int value);
    int maxLineCount() const { return maxLines; }
    void SetMaxLineCount(int value);
    float spacingY() const { return lineSpacing; }
    void SetSpacingY(float value);
    // Whether "[rrggbb]" and "[-]" are read as colours (on by default).
    bool supportEncoding() const { return encoding; }
    void SetSupportEncoding(bool value);

    Effect effectStyle() const { return effect; }
    void SetEffectStyle(Effect value);
    const Color& effectColor() const { return effectTint; }
    void SetEffectColor(const Color& value);
    const Vector2& effectDistance() const { return effectOffset; }
    void SetEffectDistance(const Vector2& value);

    // The size of the text as printed, in local units (laid out now if it changed).
    Vector2 printedSize();
    float printedWidth() { return printedSize().x; }
    // Lays the text out now.
    void ProcessText();

    // The size of the printed text.
    void MakePixelPerfect() override;
    const Texture2D* mainTexture() const override;

    void OnEnable() override;

protected:
    void OnFill(UIGeometry& geometry) override;
    void OnDimensionsChanged() override;
    bool OutOfDate() const override;

private:
    void Invalidate();
    // Screen pixels per local unit, for the glyphs' raster size.
    float PixelDensity() const;

    std::string labelText;
    int size = 20;
    TextAlignment align = TextAlignment::Left;
    Overflow overflowMode = Overflow::ResizeFreely;
    int maxLines = 0;
    float lineSpacing = 0.0f;
    bool encoding = true;
    Effect effect = Effect::None;
    Color effectTint = Color::black();
    Vector2 effectOffset{1.0f, 1.0f};

    TextLayoutResult laid;
    Color laidColor;
    float laidSize = 0.0f;  // the font size the layout used (shrinking may lower it)
    bool layoutChanged = true;
    uint64_t filledStamp = 0;
};

}  // namespace engine
