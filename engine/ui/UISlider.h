#pragma once
// A value 0..1 set by dragging along the slider's hit box (or its thumb), shown by a
// foreground widget (filled, or sized to the value) and a thumb placed along it. It raises
// onChange whenever the value changes, and once when it starts.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class UIWidget;

class UISlider : public Behaviour {
public:
    enum class Direction { Horizontal, Vertical };

    UISlider();

    float value() const { return current; }
    // Clamped to 0..1 and snapped to the steps; raises onChange when it changes.
    void SetValue(float value);
    int numberOfSteps() const { return steps; }
    void SetNumberOfSteps(int value) { steps = value; }
    Direction direction() const { return axis; }
    void SetDirection(Direction value) { axis = value; }

    UIWidget* foreground() const { return fore.Get(); }
    void SetForeground(UIWidget* widget);
    UIWidget* thumb() const { return thumbWidget.Get(); }
    void SetThumb(UIWidget* widget);

    Event<float>& onChange() { return changed; }

    // Shows the value on the foreground and the thumb.
    void ForceUpdate();

    void Start() override;

protected:
    void OnPressMessage(bool down);
    void OnDragMessage(Vector2 delta);
    // The value at the current touch's position along the slider's hit box.
    void SetFromTouch();

private:
    float current = 1.0f;
    int steps = 0;
    Direction axis = Direction::Horizontal;
    Ref<UIWidget> fore;
    Ref<UIWidget> thumbWidget;
    Vector2 fullSize;  // the foreground's size at value 1
    bool started = false;
    Event<float> changed;
};

// A slider whose bar covers barSize of the track; scroll views read and set its value.
class UIScrollBar : public UISlider {
public:
    float barSize() const { return size; }
    void SetBarSize(float value) { size = Mathf::Clamp01(value); }

private:
    float size = 1.0f;
};

// A check box: clicking flips it; in a group (non-zero) at most one is on, and clicking the
// one that is on leaves it on unless the group may have none.
class UIToggle : public Behaviour {
public:
    UIToggle();

    bool value() const { return isOn; }
    void SetValue(bool value);
    int group() const { return groupId; }
    void SetGroup(int value) { groupId = value; }
    bool optionCanBeNone = false;
    UIWidget* checkmark() const { return mark.Get(); }
    void SetCheckmark(UIWidget* widget);

    Event<bool>& onChange() { return changed; }

    // The toggle of the group that is on, or none.
    static UIToggle* GetActiveToggle(int group);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickMessage();
    void Show();

    bool isOn = false;
    int groupId = 0;
    Ref<UIWidget> mark;
    Event<bool> changed;
};

}  // namespace engine
