#pragma once
// Touch messages as events, for code that listens to an object it does not own (a slider's
// thumb, a row): Get adds one to any object that takes touches.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {

class UIEventListener : public Behaviour {
public:
    static UIEventListener* Get(GameObject& object);

    UIEventListener();

    Event<> onClick;
    Event<bool> onPress;
    Event<> onRelease;
    Event<Vector2> onDrag;
    Event<bool> onHover;

private:
    void Click() { onClick.Raise(); }
    void Press(bool down) { onPress.Raise(down); }
    void Release() { onRelease.Raise(); }
    void Drag(Vector2 delta) { onDrag.Raise(delta); }
    void Hover(bool over) { onHover.Raise(over); }
};

}  // namespace engine
