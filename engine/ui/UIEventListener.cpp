/*
 * Passes the named touch messages sent to its object on to its public events, with their
 * arguments; Get reuses a listener already on the object.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject& object) { return object.FindOrAddComponent<UIEventListener>(); }

UIEventListener::UIEventListener() {
    OnMessage("OnClick", &UIEventListener::Click);
    OnMessage("OnPress", &UIEventListener::Press);
    OnMessage("OnRelease", &UIEventListener::Release);
    OnMessage("OnDrag", &UIEventListener::Drag);
    OnMessage("OnHover", &UIEventListener::Hover);
}

}  // namespace engine
