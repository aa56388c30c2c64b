#pragma once
// A picture cut from a texture, drawn as a quad in the object's xy plane.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                    // in the texture's pixels, from its bottom-left
    Vector2 pivot{0.5f, 0.5f};    // within the rect, 0..1
    float pixelsPerUnit = 100.0f;

    // The whole texture when rect is left empty.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return picture; }
    void SetSprite(std::shared_ptr<Sprite> value);
    const Color& color() const { return tint; }
    void SetColor(const Color& value) { tint = value; }
    bool flipX() const { return flippedX; }
    void SetFlipX(bool value);
    bool flipY() const { return flippedY; }
    void SetFlipY(bool value);

    Bounds bounds() const override;
    // Unlit, blended by alpha.
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    void AppendDrawItems(DrawList& list) override;
    bool CullsByBounds() const override { return true; }

private:
    void Rebuild();

    std::shared_ptr<Sprite> picture;
    Color tint = Color::white();
    bool flippedX = false;
    bool flippedY = false;
    Mesh quad{"Sprite"};
};

}  // namespace engine
