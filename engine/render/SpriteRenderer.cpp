/*
 * Turns a rectangle of a texture into a four-corner mesh and adds that mesh to the draw list.
 * Setting the sprite or a flip rebuilds the quad at once, while the tint and the texture pointer
 * are read when the draw item is made. The quad stays in the object's own space, so moving the
 * object changes just the model matrix. A rect or pivot edited on a Sprite already in use reaches
 * the quad at the next rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture && (rect.width <= 0.0f || rect.height <= 0.0f)) {
        rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    }
    // The name is read before the pointer is moved away on the next line; in the other order
    // texture would already be null.
    sprite->name = texture ? texture->name() : std::string{};
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // size() divides by this value, so zero and negatives become 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

// Built on the first call and then shared, so a change to it shows on each sprite renderer that
// still uses it.
const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Transparent");
        made->SetName("Sprites-Default");
        return made;
    }();
    return material;
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    picture = std::move(value);
    Rebuild();
}

void SpriteRenderer::SetFlipX(bool value) {
    flippedX = value;
    Rebuild();
}

void SpriteRenderer::SetFlipY(bool value) {
    flippedY = value;
    Rebuild();
}

void SpriteRenderer::Rebuild() {
    quad.Clear();
    if (!picture) {
        return;
    }
    const Vector2 size = picture->size();
    // The pivot lands on the object's origin: with a size of 2 by 1 and a pivot of (0.5, 0), x
    // runs from -1 to 1 and y from 0 to 1.
    const float x0 = -picture->pivot.x * size.x;
    const float y0 = -picture->pivot.y * size.y;
    const float x1 = x0 + size.x;
    const float y1 = y0 + size.y;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    if (picture->texture) {
        const auto w = static_cast<float>(picture->texture->width());
        const auto h = static_cast<float>(picture->texture->height());
        // Pixel edges become fractions of the texture: x from 64 to 128 in a picture 256 wide
        // gives u from 0.25 to 0.5.
        u0 = picture->rect.xMin() / w;
        u1 = picture->rect.xMax() / w;
        v0 = picture->rect.yMin() / h;
        v1 = picture->rect.yMax() / h;
    }
    // A flip swaps texture coordinates and leaves the corners alone, so the bounds and the winding
    // stay as they were.
    if (flippedX) {
        std::swap(u0, u1);
    }
    if (flippedY) {
        std::swap(v0, v1);
    }
    quad.SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    quad.SetUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    quad.SetNormals({Vector3::back(), Vector3::back(), Vector3::back(), Vector3::back()});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
}

Bounds SpriteRenderer::bounds() const {
    return TransformBounds(transform().localToWorldMatrix(), quad.bounds());
}

void SpriteRenderer::AppendDrawItems(DrawList& list) {
    if (!picture || quad.vertexCount() == 0 || !sharedMaterial()) {
        return;
    }
    const Matrix4x4& model = transform().localToWorldMatrix();
    DrawItem item = MakeItem(*sharedMaterial());
    // The item points into this renderer, which must therefore outlive the list's use of it.
    item.mesh = &quad;
    item.model = model;
    item.mainTexture = picture->texture.get();
    item.tint = tint;
    list.Add(item, model.MultiplyPoint3x4(quad.bounds().center));
}

}  // namespace engine
