#pragma once
// A picture from an atlas by sprite name: stretched whole (simple), with its borders kept
// (sliced), or partly filled (a bar or a clock-wise sweep) by a fill amount.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<UIAtlas>& atlas() const { return spriteAtlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> value);
    // By name; an unknown atlas leaves the sprite without one.
    void SetAtlas(std::string_view name) { SetAtlas(UIAtlas::Load(name)); }
    const std::string& spriteName() const { return sprite; }
    // A name the atlas lacks draws nothing until it names one it has.
    void SetSpriteName(std::string value);
    // The atlas holds the sprite named.
    bool hasSprite() const { return spriteData() != nullptr; }
    const UISpriteData* spriteData() const;

    Type type() const { return spriteType; }
    void SetType(Type value);
    FillDirection fillDirection() const { return direction; }
    void SetFillDirection(FillDirection value);
    // 0..1 of the picture shown when filled.
    float fillAmount() const { return amount; }
    void SetFillAmount(float value);
    // Fills from the right (top, or anti-clockwise) instead.
    bool invert() const { return inverted; }
    void SetInvert(bool value);
    bool fillCenter() const { return centerFilled; }
    void SetFillCenter(bool value);

    // The sprite's own pixel size (sliced sprites keep theirs).
    void MakePixelPerfect() override;
    const Texture2D* mainTexture() const override;

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    void FillSimple(UIGeometry& geometry, const Rect& uv) const;
    void FillSliced(UIGeometry& geometry, const UISpriteData& data, const Rect& uv) const;
    void FillBar(UIGeometry& geometry, const Rect& uv) const;
    void FillRadial(UIGeometry& geometry, const Rect& uv) const;

    std::shared_ptr<UIAtlas> spriteAtlas;
    std::string sprite;
    Type spriteType = Type::Simple;
    FillDirection direction = FillDirection::Horizontal;
    float amount = 1.0f;
    bool inverted = false;
    bool centerFilled = true;
};

}  // namespace engine
