/*
 * Keeps the list of enabled hit boxes that UICamera searches, and tests a ray against each box's
 * flat rectangle. Enabling a box adds it to the list, after fitting it to its widget if it follows
 * one; disabling removes it.
 */
#include "engine/ui/UIHitBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

std::vector<UIHitBox*>& Boxes() {
    static std::vector<UIHitBox*> boxes;
    return boxes;
}

constexpr float kFlat = 1e-12f;

}  // namespace

const std::vector<UIHitBox*>& UIHitBox::all() { return Boxes(); }

void UIHitBox::ResizeToWidget() {
    const UIWidget* widget = GetComponent<UIWidget>();
    if (!widget) {
        return;
    }
    const Vector2 size = widget->localSize();
    const Vector2 pivot = widget->pivotOffset();
    // Moves the centre from the pivot to the middle: a 100x40 widget with pivot (0, 0) gets (50,
    // 20). Depth values are kept.
    boxCenter = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, boxCenter.z};
    boxSize = {size.x, size.y, boxSize.z};
}

Vector3 UIHitBox::worldCenter() const { return transform().localToWorldMatrix().MultiplyPoint3x4(boxCenter); }

bool UIHitBox::Raycast(const Ray& ray, float& distance) const {
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    const Vector3 center = toWorld.MultiplyPoint3x4(boxCenter);
    const Vector3 axisX = toWorld.MultiplyVector({boxSize.x, 0.0f, 0.0f});
    const Vector3 axisY = toWorld.MultiplyVector({0.0f, boxSize.y, 0.0f});
    const float xx = Vector3::Dot(axisX, axisX);
    const float yy = Vector3::Dot(axisY, axisY);
    const float xy = Vector3::Dot(axisX, axisY);
    const float gram = xx * yy - xy * xy;
    // gram is the squared area of the rectangle in the world; a box scaled to almost nothing, or
    // with its axes collapsed onto one line, would make the divisions below blow up.
    if (xx <= kFlat || yy <= kFlat || gram <= kFlat * (xx + yy)) {
        return false;
    }
    const Vector3 normal = Vector3::Cross(axisX, axisY);
    const float facing = Vector3::Dot(normal, ray.direction);
    if (std::abs(facing) <= 1e-6f * normal.magnitude()) {
        return false;  // edge-on
    }
    const float t = Vector3::Dot(normal, center - ray.origin) / facing;
    if (t < 0.0f) {
        return false;
    }
    const Vector3 offset = ray.GetPoint(t) - center;
    const float alongX = Vector3::Dot(offset, axisX);
    const float alongY = Vector3::Dot(offset, axisY);
    // Solves offset = u * axisX + v * axisY. The xy terms keep this right when parent scaling
    // skews the axes; the edges lie at plus and minus 0.5.
    const float u = (alongX * yy - alongY * xy) / gram;
    const float v = (xx * alongY - xy * alongX) / gram;
    if (std::abs(u) > 0.5f || std::abs(v) > 0.5f) {
        return false;
    }
    distance = t;
    return true;
}

void UIHitBox::OnEnable() {
    UISystem::Activate();
    if (followsWidget) {
        ResizeToWidget();
    }
    Boxes().push_back(this);
}

void UIHitBox::OnDisable() { std::erase(Boxes(), this); }

}  // namespace engine
