/*
 * Builds the triangles that show one named sprite of an atlas, whole, as nine stretched pieces, or
 * partly filled as a bar or a sweep. Setters store a property and mark the widget changed; OnFill
 * then looks up the sprite and picks the builder from the type and fill direction. Each builder
 * works in the widget's local rectangle and maps its points into the sprite's part of the texture.
 * With no atlas or an unknown name, no geometry is added.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Maps fractions of a rectangle to a point in it, so 0,0 is its minimum corner and 1,1 its
// maximum.
Vector2 Mix(const Rect& r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

}  // namespace

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> value) {
    spriteAtlas = std::move(value);
    MarkAsChanged();
}

void UISprite::SetSpriteName(std::string value) {
    if (value != sprite) {
        sprite = std::move(value);
        MarkAsChanged();
    }
}

const UISpriteData* UISprite::spriteData() const { return spriteAtlas ? spriteAtlas->GetSprite(sprite) : nullptr; }

void UISprite::SetType(Type value) {
    spriteType = value;
    MarkAsChanged();
}

void UISprite::SetFillDirection(FillDirection value) {
    direction = value;
    MarkAsChanged();
}

void UISprite::SetFillAmount(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Sliders may set the same amount repeatedly; the comparison follows the clamp, so 1.2 after
    // 1.0 counts as no change.
    if (value != amount) {
        amount = value;
        MarkAsChanged();
    }
}

void UISprite::SetInvert(bool value) {
    inverted = value;
    MarkAsChanged();
}

void UISprite::SetFillCenter(bool value) {
    centerFilled = value;
    MarkAsChanged();
}

void UISprite::MakePixelPerfect() {
    const UISpriteData* data = spriteData();
    // A sliced sprite is meant to be stretched, so its dimensions are not reset to those of the
    // image.
    if (data && spriteType != Type::Sliced) {
        SetDimensions(data->width, data->height);
    }
    UIWidget::MakePixelPerfect();
}

const Texture2D* UISprite::mainTexture() const { return spriteAtlas ? spriteAtlas->texture().get() : nullptr; }

void UISprite::OnFill(UIGeometry& geometry) {
    const UISpriteData* data = spriteData();
    if (!data) {
        return;
    }
    // Sprite data can only come from an atlas, so the pointer is set once the check above has
    // passed.
    const Rect uv = spriteAtlas->UVRect(*data);
    switch (spriteType) {
        case Type::Simple: FillSimple(geometry, uv); break;
        case Type::Sliced: FillSliced(geometry, *data, uv); break;
        case Type::Filled:
            if (direction == FillDirection::Radial360) {
                FillRadial(geometry, uv);
            } else {
                FillBar(geometry, uv);
            }
            break;
    }
}

void UISprite::FillSimple(UIGeometry& geometry, const Rect& uv) const {
    const auto corners = localCorners();
    geometry.AddQuad({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}, uv.min(), uv.max(), drawColor());
}

// Nine pieces: the corners keep their pixel size, the edges stretch one way, the centre both.
void UISprite::FillSliced(UIGeometry& geometry, const UISpriteData& data, const Rect& uv) const {
    const auto corners = localCorners();
    const Vector2 min{corners[0].x, corners[0].y};
    const Vector2 max{corners[2].x, corners[2].y};
    const float w = max.x - min.x;
    const float h = max.y - min.y;
    float left = static_cast<float>(data.borderLeft);
    float right = static_cast<float>(data.borderRight);
    float bottom = static_cast<float>(data.borderBottom);
    float top = static_cast<float>(data.borderTop);
    // Borders wider than the widget shrink together.
    if (left + right > w && left + right > 0.0f) {
        // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, so they meet
        // without overlapping and keep their proportion.
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    const float sw = std::max(1, data.width);
    const float sh = std::max(1, data.height);
    // Uses the original borders, not the shrunken ones, so a squeezed corner still shows its whole
    // artwork. An image 64 wide with borders of 16 is cut at 0, 0.25, 0.75 and 1.
    const float us[4] = {0.0f, data.borderLeft / sw, 1.0f - data.borderRight / sw, 1.0f};
    const float vs[4] = {0.0f, data.borderBottom / sh, 1.0f - data.borderTop / sh, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !centerFilled) {
                continue;
            }
            // A zero border, or borders that fill the widget, leaves a piece without area, which
            // needs no quad.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) {
                continue;
            }
            geometry.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, Mix(uv, us[col], vs[row]),
                             Mix(uv, us[col + 1], vs[row + 1]), drawColor());
        }
    }
}

void UISprite::FillBar(UIGeometry& geometry, const Rect& uv) const {
    if (amount <= 0.0f) {
        return;
    }
    const auto corners = localCorners();
    Vector2 min{corners[0].x, corners[0].y};
    Vector2 max{corners[2].x, corners[2].y};
    Vector2 uvMin = uv.min();
    Vector2 uvMax = uv.max();
    // Radial fills go to FillRadial, so whatever is not horizontal here is vertical and grows from
    // the bottom.
    const int axis = direction == FillDirection::Horizontal ? 0 : 1;
    const float length = max[axis] - min[axis];
    const float uvLength = uvMax[axis] - uvMin[axis];
    // The texture range is cut by the same share as the quad, so the image is cropped and not
    // squeezed. At 0.25 a width of 200 shows the left 50 units with the left quarter of the image,
    // or the right ones when inverted.
    if (inverted) {
        min[axis] = max[axis] - length * amount;
        uvMin[axis] = uvMax[axis] - uvLength * amount;
    } else {
        max[axis] = min[axis] + length * amount;
        uvMax[axis] = uvMin[axis] + uvLength * amount;
    }
    geometry.AddQuad(min, max, uvMin, uvMax, drawColor());
}

// A sweep from the top, clockwise (anti-clockwise when inverted), as a fan from the centre.
void UISprite::FillRadial(UIGeometry& geometry, const Rect& uv) const {
    if (amount <= 0.0f) {
        return;
    }
    const auto corners = localCorners();
    const Vector2 min{corners[0].x, corners[0].y};
    const Vector2 max{corners[2].x, corners[2].y};
    const Vector2 center = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    // Besides having nothing to draw, an empty rectangle would make uvOf divide by zero.
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // The point of the rectangle's edge in the direction of an angle (0 up, clockwise).
    const auto edge = [&](float angle) {
        const Vector2 d{std::sin(angle) * (inverted ? -1.0f : 1.0f), std::cos(angle)};
        // Finds how far the ray runs before it meets a vertical or a horizontal side; the nearer
        // one wins. A ray almost parallel to a side gets infinity, so the other decides. With half
        // sizes 100 and 50, a quarter turn reaches the right side at 100.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return center + d * std::min(tx, ty);
    };
    const float end = amount * 2.0f * Mathf::PI;
    // The angle from straight up to the top right corner, 45 degrees for a square. It lies between
    // 0 and 90 degrees, which puts the four corner angles below in ascending order.
    const float cornerAngle = std::atan2(half.x, half.y);
    std::vector<float> angles{0.0f};
    for (const float corner : {cornerAngle, Mathf::PI - cornerAngle, Mathf::PI + cornerAngle, 2.0f * Mathf::PI - cornerAngle}) {
        // The fan needs a point at each corner it passes, or a straight edge would cut that corner
        // off. A square at amount 0.5 gets 0, 45, 135 and 180 degrees, making three triangles.
        if (corner < end) {
            angles.push_back(corner);
        }
    }
    angles.push_back(end);
    const auto uvOf = [&](Vector2 p) {
        // Texture coordinates follow the position in the full rectangle, so the image stays still
        // while the sweep uncovers it.
        return Mix(uv, (p.x - min.x) / (max.x - min.x), (p.y - min.y) / (max.y - min.y));
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = edge(angles[i]);
        Vector2 b = edge(angles[i + 1]);
        if (inverted) {
            std::swap(a, b);  // keep the triangles clockwise
        }
        geometry.AddTriangle(center, a, b, uvOf(center), uvOf(a), uvOf(b), drawColor());
    }
}

}  // namespace engine
