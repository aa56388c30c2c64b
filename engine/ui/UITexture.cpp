/*
 * Draws one quad over the widget's rectangle from a part of a texture, and marks the geometry for
 * rebuilding when either changes.
 */
#include "engine/ui/UITexture.h"

#include "engine/render/Texture2D.h"

namespace engine {

void UITexture::SetTexture(std::shared_ptr<Texture2D> value) {
    picture = std::move(value);
    MarkAsChanged();
}

void UITexture::SetUVRect(const Rect& value) {
    uv = value;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (picture) {
        // A 256 x 128 texture with a uv rectangle 0.5 wide and 1 high gives 128 x 128.
        SetDimensions(static_cast<int>(picture->width() * uv.width), static_cast<int>(picture->height() * uv.height));
    }
    UIWidget::MakePixelPerfect();
}

void UITexture::OnFill(UIGeometry& geometry) {
    const auto corners = localCorners();
    geometry.AddQuad({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}, uv.min(), uv.max(), drawColor());
}

}  // namespace engine
