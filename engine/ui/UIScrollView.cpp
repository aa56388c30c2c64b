/*
 * Scrolls a panel by turning drags, scroll bar values and corrections at the end of a drag into
 * one local offset. These paths meet in MoveRelative, which moves the transform, counter-shifts
 * the clip region and then refreshes the bars. View and bars drive each other, so the settingBars
 * flag marks when a bar change or refresh must not echo back. UIDragScrollView hands the presses
 * and drags of a row to the same handlers that the view uses for its own.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIScrollView::UIScrollView() {
    OnMessage("OnPress", &UIScrollView::OnPressMessage);
    OnMessage("OnDrag", &UIScrollView::OnDragMessage);
}

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

void UIScrollView::SetHorizontalScrollBar(UIScrollBar* bar) {
    horizontal = bar;
    if (bar) {
        bar->onChange().Add(this, &UIScrollView::OnHorizontalBar);
    }
}

void UIScrollView::SetVerticalScrollBar(UIScrollBar* bar) {
    vertical = bar;
    if (bar) {
        bar->onChange().Add(this, &UIScrollView::OnVerticalBar);
    }
}

Bounds UIScrollView::contentBounds() const {
    const UIPanel* p = panel();
    if (!p) {
        return {};
    }
    // The clip rectangle is in the panel's own units, so the corners are brought into that space
    // to be comparable with it.
    const Matrix4x4 toPanel = transform().worldToLocalMatrix();
    bool any = false;
    Vector3 min, max;
    for (const UIWidget* widget : p->widgets()) {
        for (const Vector3& corner : widget->worldCorners()) {
            const Vector3 local = toPanel.MultiplyPoint3x4(corner);
            // The first corner seeds both ends; starting from the origin would stretch the bounds
            // to include a point that may hold no widget.
            min = any ? Vector3::Min(min, local) : local;
            max = any ? Vector3::Max(max, local) : local;
            any = true;
        }
    }
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void UIScrollView::MoveRelative(const Vector3& delta) {
    transform().SetLocalPosition(transform().localPosition() + delta);
    if (UIPanel* p = panel()) {
        // The clip region travels with the transform, so moving by +10 needs an offset of -10 to
        // keep it still on screen.
        p->SetClipOffset(p->clipOffset() - Vector2{delta.x, delta.y});
    }
    UpdateScrollbars();
}

void UIScrollView::Drag(Vector2 screenDelta) {
    if (!movable) {
        return;
    }
    const UICamera* routing = UICamera::ForLayer(gameObject().layer());
    const Camera* view = routing ? routing->camera() : nullptr;
    // An orthographic view is twice its size high: with size 1 on 1440 pixels, one pixel is 2/1440
    // of a world unit.
    const float worldPerPixel = view && view->orthographic() ? 2.0f * view->orthographicSize() / std::max(1.0f, view->pixelRect().height) : 1.0f;
    const Transform* parent = transform().parent();
    const float parentScale = parent ? parent->lossyScale().y : 1.0f;
    // The local position is measured in the parent's space, hence the parent's scale. Under a root
    // scaled 2/720, that pixel becomes half a unit.
    Vector2 delta = screenDelta * (worldPerPixel / (parentScale != 0.0f ? parentScale : 1.0f));
    if (moves == Movement::Horizontal) {
        delta.y = 0.0f;
    } else if (moves == Movement::Vertical) {
        delta.x = 0.0f;
    }
    MoveRelative({delta.x, delta.y, 0.0f});
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* p = panel();
    if (!p) {
        return;
    }
    const Bounds content = contentBounds();
    const Rect clip = p->clipRect();
    Vector3 move;
    if (moves != Movement::Vertical && content.size().x > clip.width) {
        // With content from 0 to 300, a clip from 0 to 100 and x at 0.5, the content point at 100
        // belongs at the clip's left edge, so the move is -100.
        const float wantedMin = content.min().x + Mathf::Clamp01(x) * (content.size().x - clip.width);
        move.x = clip.xMin() - wantedMin;
    }
    if (moves != Movement::Horizontal && content.size().y > clip.height) {
        const float wantedMax = content.max().y - Mathf::Clamp01(y) * (content.size().y - clip.height);
        move.y = clip.yMax() - wantedMax;
    }
    // Makes the UpdateScrollbars call inside MoveRelative return early, so a bar that is driving
    // the view does not get its value written back.
    settingBars = !updateScrollbars;
    MoveRelative(move);
    settingBars = false;
}

void UIScrollView::UpdateScrollbars() {
    const UIPanel* p = panel();
    if (!p || settingBars) {
        return;
    }
    const Bounds content = contentBounds();
    const Rect clip = p->clipRect();
    // SetValue raises onChange, which leads to OnHorizontalBar or OnVerticalBar; the flag stops
    // them from moving the view in answer to its own refresh.
    settingBars = true;
    if (UIScrollBar* bar = horizontal.Get()) {
        const float hidden = content.size().x - clip.width;
        bar->SetBarSize(content.size().x > 0.0f ? clip.width / content.size().x : 1.0f);
        bar->SetValue(hidden > 0.0f ? (clip.xMin() - content.min().x) / hidden : 0.0f);
    }
    if (UIScrollBar* bar = vertical.Get()) {
        const float hidden = content.size().y - clip.height;
        bar->SetBarSize(content.size().y > 0.0f ? clip.height / content.size().y : 1.0f);
        // Y points up, so the hidden part is measured down from the top: content from -300 to 0
        // with the clip's top at -50 and height 100 gives 50/200, or 0.25.
        bar->SetValue(hidden > 0.0f ? (content.max().y - clip.yMax()) / hidden : 0.0f);
    }
    settingBars = false;
}

void UIScrollView::RestrictWithinBounds() {
    UIPanel* p = panel();
    if (!p) {
        return;
    }
    const Bounds content = contentBounds();
    const Rect clip = p->clipRect();
    Vector3 move;
    // Returns the shift for one axis. Content 0 to 300 against a clip of 250 to 350 leaves a gap
    // of 50 at the far end, so it moves by +50; content covering the clip stays put.
    const auto fit = [](float contentMin, float contentMax, float clipMin, float clipMax, bool fromMax) {
        if (contentMax - contentMin <= clipMax - clipMin) {
            return fromMax ? clipMax - contentMax : clipMin - contentMin;  // short content keeps to its start
        }
        if (contentMin > clipMin) {
            return clipMin - contentMin;
        }
        if (contentMax < clipMax) {
            return clipMax - contentMax;
        }
        return 0.0f;
    };
    if (moves != Movement::Vertical) {
        move.x = fit(content.min().x, content.max().x, clip.xMin(), clip.xMax(), false);
    }
    if (moves != Movement::Horizontal) {
        move.y = fit(content.min().y, content.max().y, clip.yMin(), clip.yMax(), true);
    }
    if (move != Vector3::zero()) {
        MoveRelative(move);
    }
}

void UIScrollView::Start() { UpdateScrollbars(); }

void UIScrollView::OnPressMessage(bool down) {
    if (!down) {
        if (restrictWithinPanel) {
            RestrictWithinBounds();
        }
        // Raised after the correction, so listeners find the content at its final position.
        dragFinished.Raise();
    }
}

void UIScrollView::OnDragMessage(Vector2 delta) { Drag(delta); }

void UIScrollView::OnHorizontalBar(float value) {
    if (!settingBars) {
        // SetDragAmount places both axes, so the other bar's value goes along to hold that axis
        // where it is.
        const UIScrollBar* bar = vertical.Get();
        SetDragAmount(value, bar ? bar->value() : 0.0f, false);
    }
}

void UIScrollView::OnVerticalBar(float value) {
    if (!settingBars) {
        const UIScrollBar* bar = horizontal.Get();
        SetDragAmount(bar ? bar->value() : 0.0f, value, false);
    }
}

UIDragScrollView::UIDragScrollView() {
    OnMessage("OnPress", &UIDragScrollView::OnPressMessage);
    OnMessage("OnDrag", &UIDragScrollView::OnDragMessage);
}

UIScrollView* UIDragScrollView::scrollView() const {
    if (UIScrollView* view = target.Get()) {
        return view;
    }
    return GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPressMessage(bool down) {
    // A view on this same object receives the message through its own handlers; passing it on as
    // well would scroll it twice.
    if (UIScrollView* view = scrollView(); view && view != GetComponent<UIScrollView>()) {
        view->OnPressMessage(down);
    }
}

void UIDragScrollView::OnDragMessage(Vector2 delta) {
    if (UIScrollView* view = scrollView(); view && view != GetComponent<UIScrollView>()) {
        view->OnDragMessage(delta);
    }
}

}  // namespace engine
