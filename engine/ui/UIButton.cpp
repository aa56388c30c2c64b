/*
 * Reacts to the named touch messages by raising the click event and recolouring a target widget.
 * Colour changes go through SetState, which records the state, captures the normal colour if it
 * isn't known yet, then sets or tweens the wanted one. Clickability is stored in the hit box's
 * enabled flag, the disabled look in the button itself.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton::UIButton() {
    OnMessage("OnClick", &UIButton::OnClickMessage);
    OnMessage("OnPress", &UIButton::OnPressMessage);
    OnMessage("OnHover", &UIButton::OnHoverMessage);
}

UIWidget* UIButton::tweenTarget() const {
    if (UIWidget* widget = target.Get()) {
        return widget;
    }
    return GetComponent<UIWidget>();
}

void UIButton::SetTweenTarget(UIWidget* widget) {
    target = widget;
    // The next SetState or Start reads the normal colour afresh from the new target; the old
    // target keeps the colour it has.
    haveNormal = false;
}

void UIButton::SetDefaultColor(const Color& value) {
    normalColor = value;
    haveNormal = true;
    SetState(current, true);
}

bool UIButton::isClickable() const {
    const UIHitBox* box = GetComponent<UIHitBox>();
    return box && box->enabled();
}

void UIButton::SetClickable(bool value) {
    UIHitBox* box = GetComponent<UIHitBox>();
    // Without a hit box the button is already unclickable, so one is added only when turning
    // clicks on.
    if (!box && value) {
        if (UIWidget* widget = GetComponent<UIWidget>()) {
            box = widget->AddHitBox();
        } else {
            box = gameObject().AddComponent<UIHitBox>();
        }
    }
    if (box) {
        box->SetEnabled(value);
    }
}

void UIButton::SetDisabledLook(bool value) {
    lookDisabled = value;
    SetState(value ? State::Disabled : (hovered ? State::Hover : State::Normal), true);
}

void UIButton::SetIsEnabled(bool value) {
    SetClickable(value);
    SetDisabledLook(!value);
}

Color UIButton::ColorOf(State value) const {
    switch (value) {
        case State::Normal: return normalColor;
        case State::Hover: return hoverColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
    }
    return normalColor;
}

void UIButton::SetState(State value, bool instant) {
    current = value;
    UIWidget* widget = tweenTarget();
    if (!widget) {
        return;
    }
    // Must come before the first recolouring, or a hover or pressed tint would be taken for the
    // normal colour.
    if (!haveNormal) {
        normalColor = widget->color();
        haveNormal = true;
    }
    const Color wanted = ColorOf(value);
    if (instant || duration <= 0.0f) {
        // A colour tween left enabled could write over the colour set here.
        if (auto* tween = widget->GetComponent<TweenColor>()) {
            tween->SetEnabled(false);
        }
        widget->SetColor(wanted);
    } else {
        TweenColor::Begin(widget->gameObject(), duration, wanted);
    }
}

void UIButton::Start() {
    if (UIWidget* widget = tweenTarget(); widget && !haveNormal) {
        normalColor = widget->color();
        haveNormal = true;
    }
    // SetState does nothing visible without a widget, so a disabled look chosen before there was
    // one is applied here.
    if (lookDisabled) {
        SetState(State::Disabled, true);
    }
}

void UIButton::OnDisable() {
    // UICamera tells nothing to inactive objects, so OnHover(false) may never come to clear this.
    hovered = false;
    if (haveNormal && !lookDisabled) {
        SetState(State::Normal, true);
    }
}

void UIButton::OnClickMessage() {
    // The hit box may have been switched off by a handler of OnPress(false) or OnRelease, which
    // are told just before OnClick.
    if (isActiveAndEnabled() && isClickable()) {
        clicked.Raise();
    }
}

void UIButton::OnPressMessage(bool down) {
    if (!isActiveAndEnabled() || lookDisabled) {
        return;
    }
    SetState(down ? State::Pressed : (hovered ? State::Hover : State::Normal), false);
}

void UIButton::OnHoverMessage(bool over) {
    // Kept up to date even while looking disabled, so that SetDisabledLook(false) can return to
    // the right colour.
    hovered = over;
    if (!isActiveAndEnabled() || lookDisabled) {
        return;
    }
    SetState(over ? State::Hover : State::Normal, false);
}

}  // namespace engine
