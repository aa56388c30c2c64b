#pragma once
// The base of everything the interface draws: a rectangle of width x height local units
// around its pivot, with a depth (higher draws on top within its panel), a colour and alpha,
// and an optional anchor to a side of the screen or of another widget. Changing the pivot or
// the anchor keeps the widget where it is on screen.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Texture2D;
class UIHitBox;
class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point of a container a widget keeps its distance to.
enum class UIAnchorSide { None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom-left corner, (1, 1) the top-right.
Vector2 PivotOffset(UIPivot pivot);
Vector2 AnchorOffset(UIAnchorSide side);

class UIWidget : public Behaviour {
public:
    UIWidget();
    ~UIWidget() override;

    int width() const { return widgetWidth; }
    int height() const { return widgetHeight; }
    void SetWidth(int value) { SetDimensions(value, widgetHeight); }
    void SetHeight(int value) { SetDimensions(widgetWidth, value); }
    void SetDimensions(int width, int height);
    Vector2 localSize() const { return {static_cast<float>(widgetWidth), static_cast<float>(widgetHeight)}; }

    UIPivot pivot() const { return pivotPoint; }
    // Moves the object so that the rectangle stays where it is.
    void SetPivot(UIPivot value);
    Vector2 pivotOffset() const { return PivotOffset(pivotPoint); }

    int depth() const { return widgetDepth; }
    void SetDepth(int value);

    const Color& color() const { return widgetColor; }
    void SetColor(const Color& value);
    float alpha() const { return widgetColor.a; }
    void SetAlpha(float value);
    // The alpha drawn: the widget's times its panel's.
    float finalAlpha() const;

    // Corners in local units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    Vector3 worldCenter() const;
    // Not scaled to 0 in x or y; a z scale of 0 still shows. (Turned edge-on it draws as a line.)
    bool isVisible() const;

    // The panel that draws it (the nearest panel above it, made on its top object if none).
    UIPanel* panel() const { return panelRef.Get(); }

    // Anchoring: the widget keeps its offset (in the root's units) from a point of the
    // container, by default the screen. Setting it keeps the widget in place.
    UIAnchorSide anchorSide() const { return anchor; }
    void SetAnchor(UIAnchorSide side, UIWidget* container = nullptr);
    // With an explicit offset from the container's point: the widget moves there.
    void SetAnchor(UIAnchorSide side, Vector2 offset, UIWidget* container = nullptr);
    Vector2 anchorOffset() const { return anchorDistance; }
    UIWidget* anchorContainer() const { return container.Get(); }
    // Places an anchored widget against its container now (the panel does it every frame).
    void UpdateAnchor();

    // The native size of what it shows (a sprite's pixels, a texture's, a label's text).
    virtual void MakePixelPerfect();
    // The geometry is built again before the next drawing.
    void MarkAsChanged() {
        geometryChanged = true;
        ++changeSerial;
    }
    // Counts every MarkAsChanged, so drawing outside the frame loop sees changes too.
    static uint64_t changes() { return changeSerial; }
    bool hasChanged() const { return geometryChanged; }
    // The render queue of the draw call that drew it last; -1 before its first drawing.
    int renderQueue() const;

    // Adds (or gives) the hit box that makes the widget take touches, sized with it.
    UIHitBox* AddHitBox();

    // What its triangles sample; none draws with plain white.
    virtual const Texture2D* mainTexture() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills the geometry in local units around the pivot.
    virtual void OnFill(UIGeometry& geometry) {}
    virtual void OnDimensionsChanged() {}
    // True when the geometry must be built again for reasons outside the widget (a grown glyph atlas).
    virtual bool OutOfDate() const { return false; }
    // The colour the vertices carry (alpha included).
    Color drawColor() const { return widgetColor; }

private:
    friend class UIPanel;
    // The world point of the container's side, and the root scale that turns units to world.
    bool AnchorPoint(Vector3& point, float& unitsToWorld) const;
    void ResizeHitBox();

    int widgetWidth = 100;
    int widgetHeight = 100;
    UIPivot pivotPoint = UIPivot::Center;
    int widgetDepth = 0;
    Color widgetColor = Color::white();
    UIAnchorSide anchor = UIAnchorSide::None;
    Vector2 anchorDistance;
    Ref<UIWidget> container;
    Ref<UIPanel> panelRef;

    // The panel's copy: geometry and the transform to the panel it was placed with.
    UIGeometry geometry;
    bool geometryChanged = true;
    uint64_t placedVersion = ~0ull;
    Matrix4x4 toPanel;
    int drawCallIndex = -1;
    uint32_t order = 0;  // creation order, to keep equal depths stable
    static inline uint64_t changeSerial = 0;
};

}  // namespace engine
