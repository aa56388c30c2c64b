#pragma once
// Text in the scene, facing along the object's -z like a quad. It keeps what to show; the
// glyphs are drawn by the text drawer that the interface module installs (until one is
// installed nothing is drawn).

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class TextMesh;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// Turns a text mesh into draw items (glyph quads on an atlas texture).
class SceneTextDrawer {
public:
    virtual ~SceneTextDrawer() = default;
    virtual void AppendTextMesh(const TextMesh& text, DrawList& list) = 0;
};

class TextMesh : public Renderer {
public:
    TextMesh();

    // The drawer for every text mesh; nullptr removes it. The caller keeps it alive.
    static void SetTextDrawer(SceneTextDrawer* drawer);
    static SceneTextDrawer* textDrawer();

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }
    const std::string& font() const { return fontName; }
    void SetFont(std::string value) { fontName = std::move(value); }
    // Points; 0 takes the font's own size.
    int fontSize() const { return pointSize; }
    void SetFontSize(int value) { pointSize = value; }
    // World units per point-size unit.
    float characterSize() const { return charSize; }
    void SetCharacterSize(float value) { charSize = value; }
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value) { spacing = value; }
    const Color& color() const { return tint; }
    void SetColor(const Color& value) { tint = value; }
    TextAnchor anchor() const { return anchorPoint; }
    void SetAnchor(TextAnchor value) { anchorPoint = value; }
    TextAlignment alignment() const { return align; }
    void SetAlignment(TextAlignment value) { align = value; }
    // "[rrggbb]" colour markup and the like.
    bool richText() const { return markup; }
    void SetRichText(bool value) { markup = value; }

    // A draw item with this renderer's sort keys, for the drawer.
    DrawItem MakeTextItem(const Material& material) const { return MakeItem(material); }
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    void AppendDrawItems(DrawList& list) override;

private:
    std::string content;
    std::string fontName;
    int pointSize = 0;
    float charSize = 1.0f;
    float spacing = 1.0f;
    Color tint = Color::white();
    TextAnchor anchorPoint = TextAnchor::UpperLeft;
    TextAlignment align = TextAlignment::Left;
    bool markup = true;
};

}  // namespace engine
