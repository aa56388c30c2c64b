/*
 * Keeps a widget's rectangle, colour, depth and anchor, and tells its panel what has to be redone.
 * Setters return early when nothing changes; otherwise size, pivot and colour mark the geometry
 * for rebuilding, while depth only reports a new order. Corners are derived from the size and
 * pivot, and anchoring and the world centre build on them. OnEnable joins a panel, making one if
 * needed, and OnDisable leaves it.
 */
#include "engine/ui/UIWidget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Columns run left to right and rows bottom to top, so column 2, row 1 is (1, 0.5), the middle of
// the right side.
Vector2 SideOffset(int column, int row) { return {column * 0.5f, row * 0.5f}; }

uint32_t NextOrder() {
    static uint32_t counter = 0;
    return ++counter;
}

}  // namespace

Vector2 PivotOffset(UIPivot pivot) {
    switch (pivot) {
        case UIPivot::TopLeft: return SideOffset(0, 2);
        case UIPivot::Top: return SideOffset(1, 2);
        case UIPivot::TopRight: return SideOffset(2, 2);
        case UIPivot::Left: return SideOffset(0, 1);
        case UIPivot::Center: return SideOffset(1, 1);
        case UIPivot::Right: return SideOffset(2, 1);
        case UIPivot::BottomLeft: return SideOffset(0, 0);
        case UIPivot::Bottom: return SideOffset(1, 0);
        case UIPivot::BottomRight: return SideOffset(2, 0);
    }
    return SideOffset(1, 1);
}

Vector2 AnchorOffset(UIAnchorSide side) {
    switch (side) {
        case UIAnchorSide::TopLeft: return PivotOffset(UIPivot::TopLeft);
        case UIAnchorSide::Top: return PivotOffset(UIPivot::Top);
        case UIAnchorSide::TopRight: return PivotOffset(UIPivot::TopRight);
        case UIAnchorSide::Left: return PivotOffset(UIPivot::Left);
        case UIAnchorSide::Right: return PivotOffset(UIPivot::Right);
        case UIAnchorSide::BottomLeft: return PivotOffset(UIPivot::BottomLeft);
        case UIAnchorSide::Bottom: return PivotOffset(UIPivot::Bottom);
        case UIAnchorSide::BottomRight: return PivotOffset(UIPivot::BottomRight);
        case UIAnchorSide::None:
        case UIAnchorSide::Center: return PivotOffset(UIPivot::Center);
    }
    return PivotOffset(UIPivot::Center);
}

UIWidget::UIWidget() : order(NextOrder()) {}

UIWidget::~UIWidget() = default;

void UIWidget::SetDimensions(int width, int height) {
    // Clamped before the comparison, so a negative size on a widget already at 0 counts as no
    // change.
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == widgetWidth && height == widgetHeight) {
        return;
    }
    widgetWidth = width;
    widgetHeight = height;
    MarkAsChanged();
    // The new size is stored by now, so the hit box and the subclass both see it.
    ResizeHitBox();
    OnDimensionsChanged();
}

void UIWidget::SetPivot(UIPivot value) {
    if (value == pivotPoint) {
        return;
    }
    const Vector2 before = pivotOffset();
    pivotPoint = value;
    // For a 100 x 40 widget going from Center to TopLeft, the offset changes by (-0.5, 0.5), a
    // shift of (-50, 20). It is in the widget's own units, so scale and rotation are applied
    // before it is added to the position in the parent.
    const Vector2 shift = Vector2::Scale(pivotOffset() - before, localSize());
    Transform& t = transform();
    const Vector3 scaled{shift.x * t.localScale().x, shift.y * t.localScale().y, 0.0f};
    t.SetLocalPosition(t.localPosition() + t.localRotation() * scaled);
    // Measures the anchor offset again from the moved position; with the old one, the next
    // UpdateAnchor would undo the shift.
    if (anchor != UIAnchorSide::None) {
        SetAnchor(anchor, container.Get());
    }
    MarkAsChanged();
    ResizeHitBox();
}

void UIWidget::SetDepth(int value) {
    if (value == widgetDepth) {
        return;
    }
    widgetDepth = value;
    if (UIPanel* p = panel()) {
        p->OnWidgetOrderChanged();
    }
}

void UIWidget::SetColor(const Color& value) {
    if (value.r == widgetColor.r && value.g == widgetColor.g && value.b == widgetColor.b && value.a == widgetColor.a) {
        return;
    }
    widgetColor = value;
    MarkAsChanged();
}

void UIWidget::SetAlpha(float value) {
    Color c = widgetColor;
    c.a = value;
    SetColor(c);
}

float UIWidget::finalAlpha() const {
    const UIPanel* p = panel();
    return widgetColor.a * (p ? p->finalAlpha() : 1.0f);
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    const Vector2 size = localSize();
    // A 100 x 40 widget with a TopLeft pivot spans (0, -40) to (100, 0).
    const Vector2 min = -Vector2::Scale(pivotOffset(), size);
    const Vector2 max = min + size;
    return {Vector3{min.x, min.y, 0.0f}, Vector3{min.x, max.y, 0.0f}, Vector3{max.x, max.y, 0.0f},
            Vector3{max.x, min.y, 0.0f}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

Vector3 UIWidget::worldCenter() const {
    const std::array<Vector3, 4> corners = worldCorners();
    // The midpoint of two opposite corners, which differs from the object's position unless the
    // pivot is Center.
    return (corners[0] + corners[2]) * 0.5f;
}

bool UIWidget::isVisible() const {
    // The world matrix also carries the parents' scales, so a parent scaled to 0 hides the widget
    // too.
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    return toWorld.MultiplyVector(Vector3::right()).sqrMagnitude() > 0.0f &&
           toWorld.MultiplyVector(Vector3::up()).sqrMagnitude() > 0.0f;
}

bool UIWidget::AnchorPoint(Vector3& point, float& unitsToWorld) const {
    const UIRoot* root = UIRoot::Of(transform());
    unitsToWorld = root ? root->transform().lossyScale().y : 1.0f;
    // SetAnchor divides by this scale, so a root scaled to 0 gives no anchor point.
    if (unitsToWorld == 0.0f) {
        return false;
    }
    const Vector2 at = AnchorOffset(anchor);
    if (const UIWidget* target = container.Get()) {
        const std::array<Vector3, 4> c = target->worldCorners();
        // Steps along the container's bottom and left edges, so the point follows its rotation and
        // scale. This works without a root, at a scale of 1.
        point = c[0] + (c[3] - c[0]) * at.x + (c[1] - c[0]) * at.y;
        return true;
    }
    if (!root) {
        return false;
    }
    const Rect screen = root->screenRect();
    point = root->transform().TransformPoint({screen.x + screen.width * at.x, screen.y + screen.height * at.y, 0.0f});
    return true;
}

void UIWidget::SetAnchor(UIAnchorSide side, UIWidget* target) {
    anchor = side;
    container = target;
    anchorDistance = Vector2::zero();
    Vector3 point;
    float unitsToWorld = 1.0f;
    if (side != UIAnchorSide::None && AnchorPoint(point, unitsToWorld)) {
        // Stored in root units: with a root scale of 0.01, a world distance of 0.5 becomes 50.
        const Vector3 offset = (transform().position() - point) / unitsToWorld;
        anchorDistance = {offset.x, offset.y};
    }
}

void UIWidget::SetAnchor(UIAnchorSide side, Vector2 offset, UIWidget* target) {
    anchor = side;
    container = target;
    anchorDistance = offset;
    UpdateAnchor();
}

void UIWidget::UpdateAnchor() {
    Vector3 point;
    float unitsToWorld = 1.0f;
    if (anchor == UIAnchorSide::None || !AnchorPoint(point, unitsToWorld)) {
        return;
    }
    const Vector3 current = transform().position();
    // Keeps the world z, and the position is written only if it differs, so a widget at rest does
    // not touch its transform every frame.
    const Vector3 wanted{point.x + anchorDistance.x * unitsToWorld, point.y + anchorDistance.y * unitsToWorld, current.z};
    if (wanted != current) {
        transform().SetPosition(wanted);
    }
}

void UIWidget::MakePixelPerfect() {
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    t.SetLocalPosition({std::round(p.x), std::round(p.y), p.z});
}

int UIWidget::renderQueue() const {
    const UIPanel* p = panel();
    // The index is checked against the panel's present list before use, as that list can be
    // shorter than when the index was given.
    if (!p || drawCallIndex < 0 || drawCallIndex >= static_cast<int>(p->drawCalls().size())) {
        return -1;
    }
    return p->drawCalls()[static_cast<size_t>(drawCallIndex)].renderQueue;
}

UIHitBox* UIWidget::AddHitBox() {
    UIHitBox* box = gameObject().FindOrAddComponent<UIHitBox>();
    box->SetAutoResize(true);
    box->ResizeToWidget();
    return box;
}

void UIWidget::ResizeHitBox() {
    if (UIHitBox* box = GetComponent<UIHitBox>(); box && box->autoResize()) {
        box->ResizeToWidget();
    }
}

void UIWidget::OnEnable() {
    UISystem::Activate();
    // Without a panel above, climbs to the object directly below the UIRoot, or to the topmost
    // object if there is no root, and adds one there. Widgets enabled later under that object then
    // find and share it.
    UIPanel* found = gameObject().GetComponentInParent<UIPanel>();
    if (!found) {
        Transform* top = &transform();
        while (top->parent() && !top->parent()->gameObject().GetComponent<UIRoot>()) {
            top = top->parent();
        }
        found = top->gameObject().AddComponent<UIPanel>();
    }
    panelRef = found;
    found->AddWidget(this);
    MarkAsChanged();
}

void UIWidget::OnDisable() {
    // The panel is told before the reference is cleared, because panel() reads that reference.
    if (UIPanel* p = panel()) {
        p->RemoveWidget(this);
    }
    panelRef.Reset();
}

}  // namespace engine
