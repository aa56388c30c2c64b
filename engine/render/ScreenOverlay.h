#pragma once
// A picture or a plain colour over everything the cameras drew. Its object's position places
// it: x and y are fractions of the screen (0.5, 0.5 is the centre), z is the drawing order
// (higher on top). The picture is its pixel size (the texture's unless set) × scale, centred
// there; a full-screen one covers the whole screen.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture2D;

class ScreenOverlay : public Behaviour, public OverlaySource {
public:
    const std::shared_ptr<Texture2D>& texture() const { return picture; }
    void SetTexture(std::shared_ptr<Texture2D> value) { picture = std::move(value); }
    // The tint; its alpha is the overlay's.
    const Color& color() const { return tint; }
    void SetColor(const Color& value) { tint = value; }
    float alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }
    bool fullScreen() const { return covers; }
    void SetFullScreen(bool value) { covers = value; }
    // Zero takes the texture's size.
    const Vector2& pixelSize() const { return sizePixels; }
    void SetPixelSize(const Vector2& value) { sizePixels = value; }
    const Vector2& scale() const { return sizeScale; }
    void SetScale(const Vector2& value) { sizeScale = value; }

    // Where it lands on the screen now, in pixels.
    Rect pixelRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void CollectOverlays(std::vector<OverlayDraw>& overlays) override;

private:
    std::shared_ptr<Texture2D> picture;
    Color tint = Color::white();
    bool covers = false;
    Vector2 sizePixels;
    Vector2 sizeScale = Vector2::one();
};

}  // namespace engine
