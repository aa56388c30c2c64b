#pragma once
// A whole texture (or a part of it, by a texture-coordinate rectangle) on a widget.

#include <memory>

#include "engine/ui/UIWidget.h"

namespace engine {

class UITexture : public UIWidget {
public:
    const std::shared_ptr<Texture2D>& texture() const { return picture; }
    void SetTexture(std::shared_ptr<Texture2D> value);
    // (0, 0, 1, 1) shows the whole texture.
    const Rect& uvRect() const { return uv; }
    void SetUVRect(const Rect& value);

    // The texture's pixel size.
    void MakePixelPerfect() override;
    const Texture2D* mainTexture() const override { return picture.get(); }

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    std::shared_ptr<Texture2D> picture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
