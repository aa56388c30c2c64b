#pragma once
// Tween components placed on interface objects: alpha, scale, position, rotation and colour
// from one value to another over a duration, after a delay, along an ease. A tween runs while
// it is enabled; a one-shot tween that reaches its end turns itself off and raises
// onFinished. By default they run on real time, so screens animate while the game is paused.
// "Playing" a tween means resetting it to its beginning and playing it forward.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class UIWidget;

class UITweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    float duration() const { return length; }
    void SetDuration(float seconds) { length = seconds; }
    // Seconds before it starts after being played; a negative delay starts it part-way.
    float delay() const { return wait; }
    void SetDelay(float seconds) { wait = seconds; }
    Style style() const { return loopStyle; }
    void SetStyle(Style value) { loopStyle = value; }
    Ease ease() const { return curve; }
    void SetEase(Ease value) { curve = value; }
    // Replaces the ease with a curve of its own (progress 0..1 to eased progress).
    void SetCurve(std::function<float(float)> value) { customCurve = std::move(value); }
    int tweenGroup() const { return group; }
    void SetTweenGroup(int value) { group = value; }
    bool ignoreTimeScale() const { return realTime; }
    void SetIgnoreTimeScale(bool value) { realTime = value; }

    // Progress 0..1 along the tween, before the ease.
    float tweenFactor() const { return factor; }
    bool playingForward() const { return forward; }

    // Raised when a one-shot tween reaches its end, after the end value is set.
    Event<>& onFinished() { return finished; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(!forward); }
    // Back to the start of the direction it plays in (its from value when forward), at once.
    void ResetToBeginning();
    // Sets the value for a progress and tells whether it is the end.
    void Sample(float progress, bool isFinished);

    // Resets and plays forward (or back) every tween of the group on the object and below it.
    static void PlayGroup(GameObject& object, int group, bool forward = true);
    // The tweens of the group on the object and below it.
    static std::vector<UITweener*> FindGroup(GameObject& object, int group);

    void OnEnable() override;
    void Update() override;

protected:
    // Applies the value at an eased progress.
    virtual void OnUpdate(float eased, bool isFinished) = 0;

private:
    float length = 1.0f;
    float wait = 0.0f;
    Style loopStyle = Style::Once;
    Ease curve = Ease::Linear;
    std::function<float(float)> customCurve;
    int group = 0;
    bool realTime = true;

    float factor = 0.0f;
    bool forward = true;
    bool started = false;
    double startTime = 0.0;
    Event<> finished;
};

class TweenAlpha : public UITweener {
public:
    static TweenAlpha* Begin(GameObject& object, float duration, float alpha);
    float from = 1.0f;
    float to = 1.0f;
    // Sets the alpha of every widget below the object too.
    bool isEffectAll = false;
    float value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

class TweenScale : public UITweener {
public:
    static TweenScale* Begin(GameObject& object, float duration, const Vector3& scale);
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

class TweenPosition : public UITweener {
public:
    static TweenPosition* Begin(GameObject& object, float duration, const Vector3& position);
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

// Interpolates Euler angles, so (0, 0, 0) to (0, 360, 0) is one whole turn.
class TweenRotation : public UITweener {
public:
    static TweenRotation* Begin(GameObject& object, float duration, const Vector3& euler);
    Vector3 from;
    Vector3 to;
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

class TweenColor : public UITweener {
public:
    static TweenColor* Begin(GameObject& object, float duration, const Color& color);
    Color from = Color::white();
    Color to = Color::white();
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

}  // namespace engine
