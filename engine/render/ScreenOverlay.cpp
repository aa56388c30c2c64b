/*
 * Turns the overlay's settings into a pixel rectangle and a single draw entry. While enabled it is
 * registered with Graphics as a source, and each collection works the rectangle out again from the
 * current screen size.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

void ScreenOverlay::OnEnable() { Graphics::AddOverlaySource(this); }

void ScreenOverlay::OnDisable() { Graphics::RemoveOverlaySource(this); }

Rect ScreenOverlay::pixelRect() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (covers) {
        return {0.0f, 0.0f, width, height};
    }
    Vector2 size = sizePixels;
    // One side at zero or below is enough to switch both to the texture's size.
    if ((size.x <= 0.0f || size.y <= 0.0f) && picture) {
        size = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    }
    size = {size.x * sizeScale.x, size.y * sizeScale.y};
    const Vector3 place = transform().position();
    // With x = 0.5, a 1280 pixel screen and a width of 200, the left edge is 640 - 100 = 540.
    return {place.x * width - size.x * 0.5f, place.y * height - size.y * 0.5f, size.x, size.y};
}

void ScreenOverlay::CollectOverlays(std::vector<OverlayDraw>& overlays) {
    if (tint.a <= 0.0f) {
        return;
    }
    OverlayDraw draw;
    draw.texture = picture.get();
    draw.color = tint;
    draw.pixels = pixelRect();
    draw.order = transform().position().z;
    draw.source = this;
    overlays.push_back(draw);
}

}  // namespace engine
