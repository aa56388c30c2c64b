#pragma once
// A clickable widget: it raises onClick, and eases its target widget's colour to the hover,
// pressed or disabled colour. Looking disabled and being clickable are separate: a button
// can show disabled and still take clicks, or look normal and take none.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class UIWidget;

class UIButton : public Behaviour {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    UIButton();

    Event<>& onClick() { return clicked; }

    // The widget it colours: by default the widget on its object.
    UIWidget* tweenTarget() const;
    void SetTweenTarget(UIWidget* widget);
    Color hoverColor{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
    Color pressedColor{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
    Color disabledColor = Color::grey();
    // The colour of the normal state; taken from the target when the button starts.
    const Color& defaultColor() const { return normalColor; }
    void SetDefaultColor(const Color& value);
    float duration = 0.2f;

    // Takes touches (its hit box is on).
    bool isClickable() const;
    void SetClickable(bool value);
    // Shows the disabled colour.
    bool disabledLook() const { return lookDisabled; }
    void SetDisabledLook(bool value);
    // Clickable and not looking disabled; setting it sets both.
    bool isEnabled() const { return isClickable() && !lookDisabled; }
    void SetIsEnabled(bool value);

    State state() const { return current; }
    void SetState(State value, bool instant);

    void Start() override;
    void OnDisable() override;

private:
    void OnClickMessage();
    void OnPressMessage(bool down);
    void OnHoverMessage(bool over);
    Color ColorOf(State value) const;

    Event<> clicked;
    Ref<UIWidget> target;
    Color normalColor = Color::white();
    bool haveNormal = false;
    bool lookDisabled = false;
    bool hovered = false;
    State current = State::Normal;
};

}  // namespace engine
