#pragma once
// A panel whose content is dragged within its clip region: dragging moves the panel and
// shifts its clip region back, so the region stays put on screen while the content slides.
// Scroll bars show and set the position, 0..1 across the content that does not fit (0 is the
// left or top end). Rows pass their drags on to it with UIDragScrollView.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class UIPanel;
class UIScrollBar;

class UIScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    UIScrollView();

    Movement movement() const { return moves; }
    void SetMovement(Movement value) { moves = value; }
    // While off, drags do not move it.
    bool enableMove() const { return movable; }
    void SetEnableMove(bool value) { movable = value; }
    // Keep the content inside the region when a drag ends.
    bool restrictWithinPanel = true;

    UIScrollBar* horizontalScrollBar() const { return horizontal.Get(); }
    void SetHorizontalScrollBar(UIScrollBar* bar);
    UIScrollBar* verticalScrollBar() const { return vertical.Get(); }
    void SetVerticalScrollBar(UIScrollBar* bar);

    UIPanel* panel() const;
    // The bounds of the panel's widgets in the panel's local units.
    Bounds contentBounds() const;
    // Moves the content by a screen-pixel drag.
    void Drag(Vector2 screenDelta);
    // Moves the panel by local units, shifting the clip region back.
    void MoveRelative(const Vector3& delta);
    // The position as 0..1 across each axis (0: left, top).
    void SetDragAmount(float x, float y, bool updateScrollbars = true);
    void UpdateScrollbars();
    // Brings the content back inside the region.
    void RestrictWithinBounds();
    void ResetPosition() { SetDragAmount(0.0f, 0.0f); }

    Event<>& onDragFinished() { return dragFinished; }

    void Start() override;

    // The drag of a touch on the view or on a row.
    void OnPressMessage(bool down);
    void OnDragMessage(Vector2 delta);

private:
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);

    Movement moves = Movement::Vertical;
    bool movable = true;
    Ref<UIScrollBar> horizontal;
    Ref<UIScrollBar> vertical;
    bool settingBars = false;
    Event<> dragFinished;
};

// On a row inside a scroll view: the row's drags scroll the view.
class UIDragScrollView : public Behaviour {
public:
    UIDragScrollView();
    UIScrollView* scrollView() const;
    void SetScrollView(UIScrollView* view) { target = view; }

private:
    void OnPressMessage(bool down);
    void OnDragMessage(Vector2 delta);
    Ref<UIScrollView> target;
};

}  // namespace engine
