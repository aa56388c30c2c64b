/*
 * Turns touches into a slider value or a toggle state, shows the result on widgets and tells
 * listeners. A slider's touches and direct calls both go through SetValue, which normalises the
 * value, redraws and then raises the event, though it stays silent until Start has announced the
 * first value. Toggles find the others of their group through a shared list of enabled toggles, so
 * a disabled one is neither found nor switched off.
 */
#include "engine/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UISprite.h"

namespace engine {

UISlider::UISlider() {
    OnMessage("OnPress", &UISlider::OnPressMessage);
    OnMessage("OnDrag", &UISlider::OnDragMessage);
}

void UISlider::SetValue(float value) {
    value = Mathf::Clamp01(value);
    if (steps > 1) {
        // Steps count the stops including both ends: with 5 steps, 0.6 becomes 2.4, rounds to 2
        // and gives 0.5. A count of 0 or 1 leaves the value continuous and avoids a division by
        // zero.
        value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    }
    if (value == current) {
        return;
    }
    current = value;
    ForceUpdate();
    if (started) {
        changed.Raise(current);
    }
}

void UISlider::SetForeground(UIWidget* widget) {
    fore = widget;
    if (widget) {
        // Taken now because ForceUpdate shrinks the widget itself, after which its size no longer
        // tells the length of the full track.
        fullSize = widget->localSize();
    }
}

void UISlider::SetThumb(UIWidget* widget) {
    thumbWidget = widget;
    if (widget) {
        // Touches on the thumb move the slider too.
        UIEventListener* listener = UIEventListener::Get(widget->gameObject());
        listener->onPress.Add(this, &UISlider::OnPressMessage);
        listener->onDrag.Add(this, &UISlider::OnDragMessage);
    }
}

void UISlider::ForceUpdate() {
    UIWidget* widget = fore.Get();
    if (widget) {
        auto* sprite = dynamic_cast<UISprite*>(widget);
        if (sprite && sprite->type() == UISprite::Type::Filled) {
            // A filled sprite keeps its size and crops its image instead, so it is not resized as
            // well.
            sprite->SetFillAmount(current);
        } else if (axis == Direction::Horizontal) {
            widget->SetWidth(static_cast<int>(std::round(fullSize.x * current)));
        } else {
            widget->SetHeight(static_cast<int>(std::round(fullSize.y * current)));
        }
    }
    if (UIWidget* knob = thumbWidget.Get(); knob && widget) {
        // Along the foreground's full track, from its start edge.
        const Vector2 pivot = widget->pivotOffset();
        const bool horizontal = axis == Direction::Horizontal;
        // The start is relative to the foreground's pivot. A track 200 wide with a centred pivot
        // starts at -100, so value 0.25 puts the thumb at -50.
        const Vector3 start{horizontal ? -pivot.x * fullSize.x : (0.5f - pivot.x) * fullSize.x,
                            horizontal ? (0.5f - pivot.y) * fullSize.y : -pivot.y * fullSize.y, 0.0f};
        const Vector3 track = horizontal ? Vector3{fullSize.x, 0.0f, 0.0f} : Vector3{0.0f, fullSize.y, 0.0f};
        Vector3 placed = widget->transform().TransformPoint(start + track * current);
        // Keeps the thumb's own depth, so that moving it does not change how it sorts against the
        // track.
        placed.z = knob->transform().position().z;
        knob->transform().SetPosition(placed);
    }
}

void UISlider::Start() {
    // Covers a foreground that had no size when it was assigned; a size already recorded is kept.
    if (UIWidget* widget = fore.Get(); widget && fullSize == Vector2::zero()) {
        fullSize = widget->localSize();
    }
    started = true;
    ForceUpdate();
    // Listeners hear the value once at the start, as the first change.
    changed.Raise(current);
}

void UISlider::OnPressMessage(bool down) {
    if (down) {
        SetFromTouch();
    }
}

void UISlider::OnDragMessage(Vector2) { SetFromTouch(); }

void UISlider::SetFromTouch() {
    const UITouch* touch = UICamera::currentTouch();
    const UIHitBox* box = GetComponent<UIHitBox>();
    const UICamera* routing = UICamera::ForLayer(gameObject().layer());
    Camera* view = routing ? routing->camera() : nullptr;
    if (!touch || !box || !view) {
        return;
    }
    // The touch is cast onto the slider's own plane, so the result also holds for a slider that is
    // moved, scaled or tilted.
    const Ray ray = view->ScreenPointToRay({touch->position.x, touch->position.y, 0.0f});
    const Plane plane(transform().TransformDirection(Vector3::forward()), transform().position());
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) {
        return;
    }
    const Vector3 local = transform().InverseTransformPoint(ray.GetPoint(distance));
    const int i = axis == Direction::Horizontal ? 0 : 1;
    const float size = box->size()[i];
    if (size <= 0.0f) {
        return;
    }
    // With a box 200 long centred on 0, a touch at -50 gives (-50 + 100) / 200 = 0.25. Touches
    // beyond the ends are clamped by SetValue.
    SetValue((local[i] - (box->center()[i] - size * 0.5f)) / size);
}

// ---- toggle ---------------------------------------------------------------------------

namespace {

std::vector<UIToggle*>& Toggles() {
    static std::vector<UIToggle*> toggles;
    return toggles;
}

}  // namespace

UIToggle::UIToggle() { OnMessage("OnClick", &UIToggle::OnClickMessage); }

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* toggle : Toggles()) {
        if (toggle->groupId == group && toggle->isOn) {
            return toggle;
        }
    }
    return nullptr;
}

void UIToggle::SetCheckmark(UIWidget* widget) {
    mark = widget;
    Show();
}

void UIToggle::SetValue(bool value) {
    if (value == isOn) {
        return;
    }
    if (!value && groupId != 0 && !optionCanBeNone) {
        return;  // one of the group stays on
    }
    // Set before the others go off, so their listeners already see this toggle on.
    isOn = value;
    if (value && groupId != 0) {
        // Walks a copy, since a listener may enable or disable toggles and thereby change the
        // shared list during the loop.
        for (UIToggle* other : std::vector<UIToggle*>(Toggles())) {
            if (other != this && other->groupId == groupId && other->isOn) {
                other->isOn = false;
                other->Show();
                other->changed.Raise(false);
            }
        }
    }
    Show();
    changed.Raise(isOn);
}

void UIToggle::Show() {
    if (UIWidget* widget = mark.Get()) {
        widget->SetAlpha(isOn ? 1.0f : 0.0f);
    }
}

void UIToggle::Start() { Show(); }

void UIToggle::OnEnable() { Toggles().push_back(this); }

void UIToggle::OnDisable() { std::erase(Toggles(), this); }

void UIToggle::OnClickMessage() {
    if (isActiveAndEnabled()) {
        // For the lit toggle of a group that must keep one, this passes true, which SetValue
        // ignores as no change. Otherwise it is a plain flip.
        SetValue(!isOn || (groupId != 0 && !optionCanBeNone));
    }
}

}  // namespace engine
