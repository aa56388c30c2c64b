/*
 * Moves a progress factor between 0 and 1 and turns it into a value on the object. Update advances
 * the factor and passes it to Sample, which clamps and eases it and hands the result to the
 * subclass's OnUpdate. Each Begin finds or adds its tween, takes the current value as the start,
 * stores the target, then resets and plays it. Play and OnEnable clear the started flag, so the
 * next Update works out the start time again from the delay.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

double Now(bool realTime) { return realTime ? static_cast<double>(Time::unscaledTime()) : Time::timeAsDouble(); }

// An existing tween of the same type is reused, so a second call redirects it instead of adding
// another; its ease, delay, style and group stay as they were.
template <class T>
T* Prepare(GameObject& object, float duration) {
    T* tween = object.FindOrAddComponent<T>();
    tween->SetDuration(duration);
    tween->SetStartToCurrentValue();
    return tween;
}

}  // namespace

// Leaves the factor alone, so a tween turned round at 0.3 runs back from 0.3. The delay counts
// again.
void UITweener::Play(bool playForward) {
    forward = playForward;
    started = false;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    started = false;
    factor = forward ? 0.0f : 1.0f;
    Sample(factor, false);
}

void UITweener::Sample(float progress, bool isFinished) {
    const float t = Mathf::Clamp01(progress);
    // A curve may give values outside 0..1. The tweens interpolate unclamped, so such an overshoot
    // reaches the object.
    const float eased = customCurve ? customCurve(t) : Evaluate(curve, t);
    OnUpdate(eased, isFinished);
}

std::vector<UITweener*> UITweener::FindGroup(GameObject& object, int tweenGroup) {
    std::vector<UITweener*> found;
    for (UITweener* tween : object.GetComponentsInChildren<UITweener>(true)) {
        if (tween->group == tweenGroup) {
            found.push_back(tween);
        }
    }
    return found;
}

void UITweener::PlayGroup(GameObject& object, int tweenGroup, bool playForward) {
    for (UITweener* tween : FindGroup(object, tweenGroup)) {
        // The direction is set first because ResetToBeginning picks its end from it: factor 1 when
        // playing back.
        tween->forward = playForward;
        tween->ResetToBeginning();
        tween->Play(playForward);
    }
}

void UITweener::OnEnable() { started = false; }

void UITweener::Update() {
    const double now = Now(realTime);
    const float delta = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of 0 avoids the division and runs at 1000 per second: a 16 ms step adds 16, which
    // a one-shot tween clamps to its end.
    const float perSecond = length > 0.0f ? 1.0f / length : 1000.0f;
    float step = delta;
    // The first update fixes the start time and drops the frame's delta, so without a delay the
    // starting value is shown for one frame. With a delay of -0.5 and a duration of 2, the step of
    // 0.5 moves the factor by 0.25 at once.
    if (!started) {
        started = true;
        startTime = now + wait;
        // A negative delay starts the tween that far in.
        step = wait < 0.0f ? -wait : 0.0f;
    }
    if (now < startTime) {
        return;
    }
    factor += (forward ? perSecond : -perSecond) * step;
    bool done = false;
    switch (loopStyle) {
        case Style::Loop:
            // Keeps the overrun: 1.25 goes on from 0.25, and -0.25, when playing back, from 0.75.
            factor -= std::floor(factor);
            break;
        case Style::PingPong:
            // Reflects the overrun and turns round: 1.2 becomes 0.8 and the factor then falls.
            if (factor > 1.0f) {
                factor = 2.0f - factor;
                forward = false;
            } else if (factor < 0.0f) {
                factor = -factor;
                forward = true;
            }
            break;
        case Style::Once:
            done = forward ? factor >= 1.0f : factor <= 0.0f;
            factor = Mathf::Clamp01(factor);
            break;
    }
    Sample(factor, done);
    if (done) {
        // Turned off before the event is raised, so a handler can play the tween again without it
        // being switched off afterwards.
        SetEnabled(false);
        finished.Raise();
    }
}

// ---- alpha ----------------------------------------------------------------------------

TweenAlpha* TweenAlpha::Begin(GameObject& object, float duration, float alpha) {
    auto* tween = Prepare<TweenAlpha>(object, duration);
    tween->to = alpha;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

// A widget on the object wins over a panel, and SetValue chooses in the same order, so a captured
// start matches what is later written.
float TweenAlpha::value() const {
    if (const UIWidget* widget = GetComponent<UIWidget>()) {
        return widget->alpha();
    }
    if (const UIPanel* panel = GetComponent<UIPanel>()) {
        return panel->alpha();
    }
    return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (isEffectAll) {
        for (UIWidget* widget : gameObject().GetComponentsInChildren<UIWidget>(true)) {
            widget->SetAlpha(alpha);
        }
    } else if (UIWidget* widget = GetComponent<UIWidget>()) {
        widget->SetAlpha(alpha);
    }
    if (UIPanel* panel = GetComponent<UIPanel>(); panel && !GetComponent<UIWidget>()) {
        panel->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float eased, bool) { SetValue(Mathf::LerpUnclamped(from, to, eased)); }

// ---- scale ----------------------------------------------------------------------------

TweenScale* TweenScale::Begin(GameObject& object, float duration, const Vector3& scale) {
    auto* tween = Prepare<TweenScale>(object, duration);
    tween->to = scale;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

void TweenScale::SetStartToCurrentValue() { from = transform().localScale(); }
void TweenScale::SetEndToCurrentValue() { to = transform().localScale(); }
void TweenScale::OnUpdate(float eased, bool) { transform().SetLocalScale(Vector3::LerpUnclamped(from, to, eased)); }

// ---- position -------------------------------------------------------------------------

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, const Vector3& position) {
    auto* tween = Prepare<TweenPosition>(object, duration);
    tween->to = position;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

// Reads in the same space OnUpdate writes, so worldSpace must be set before a value is captured.
void TweenPosition::SetStartToCurrentValue() { from = worldSpace ? transform().position() : transform().localPosition(); }
void TweenPosition::SetEndToCurrentValue() { to = worldSpace ? transform().position() : transform().localPosition(); }

void TweenPosition::OnUpdate(float eased, bool) {
    const Vector3 value = Vector3::LerpUnclamped(from, to, eased);
    if (worldSpace) {
        transform().SetPosition(value);
    } else {
        transform().SetLocalPosition(value);
    }
}

// ---- rotation -------------------------------------------------------------------------

TweenRotation* TweenRotation::Begin(GameObject& object, float duration, const Vector3& euler) {
    auto* tween = Prepare<TweenRotation>(object, duration);
    tween->to = euler;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

void TweenRotation::SetStartToCurrentValue() { from = transform().localEulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = transform().localEulerAngles(); }

// Each angle is interpolated as a plain number, so 350 to 10 turns back through 180 instead of
// crossing 0.
void TweenRotation::OnUpdate(float eased, bool) {
    transform().SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(from, to, eased)));
}

// ---- colour ---------------------------------------------------------------------------

TweenColor* TweenColor::Begin(GameObject& object, float duration, const Color& color) {
    auto* tween = Prepare<TweenColor>(object, duration);
    tween->to = color;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

// Without a widget, from keeps the value it had.
void TweenColor::SetStartToCurrentValue() {
    if (const UIWidget* widget = GetComponent<UIWidget>()) {
        from = widget->color();
    }
}

void TweenColor::SetEndToCurrentValue() {
    if (const UIWidget* widget = GetComponent<UIWidget>()) {
        to = widget->color();
    }
}

// Writes the whole colour, alpha included, so it competes with a TweenAlpha running on the same
// widget.
void TweenColor::OnUpdate(float eased, bool) {
    if (UIWidget* widget = GetComponent<UIWidget>()) {
        widget->SetColor(Color::LerpUnclamped(from, to, eased));
    }
}

}  // namespace engine
