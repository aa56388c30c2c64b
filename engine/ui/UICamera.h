#pragma once
// Touch routing for the interface. The camera on this object decides which layers it routes
// (its culling mask); cameras are asked in order of depth, highest first, and within one the
// hit box nearest along the touch ray wins. The toolkit tells the touched object as named
// messages to every behaviour on it, the way SendMessage does:
//   OnPress(true) when a touch goes down on it and OnPress(false) when it lifts, then
//   OnRelease; OnClick when it lifts over the object it went down on without having been
//   dragged away; OnDrag(delta in pixels) while it moves; OnHover(true/false) as the pointer
//   comes and goes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class GameObject;
class UIHitBox;

struct UIRaycastHit {
    GameObject* object = nullptr;
    UIHitBox* box = nullptr;
    Camera* camera = nullptr;
    float distance = 0.0f;
    Vector3 point;
};

// A finger as the toolkit follows it.
struct UITouch {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;        // this frame
    Vector2 totalDelta;   // since it went down
    Ref<GameObject> pressed;  // what it went down on
    Ref<GameObject> current;  // what is under it now
    bool dragging = false;
};

class UICamera : public Behaviour {
public:
    // Movement before a press becomes a drag, and after which lifting it is no click, in pixels.
    static constexpr float kDragThreshold = 5.0f;
    static constexpr float kClickThreshold = 20.0f;

    // Enabled interface cameras, highest depth first.
    static std::vector<UICamera*> list();
    // The camera that routes this layer, highest depth first; none when no camera does.
    static UICamera* ForLayer(int layer);

    Camera* camera() const;

    // The hit box under a screen point (pixels from the bottom-left), or false.
    static bool Raycast(Vector2 screenPoint, UIRaycastHit& hit);

    // The object the pointer is over. Setting it tells OnHover(false) to the old one and
    // OnHover(true) to the new; nullptr clears it.
    static GameObject* hoveredObject();
    static void SetHoveredObject(GameObject* object);

    // Raised for every click, after the OnClick message, with the clicked object.
    static Event<GameObject*>& onClick();
    // The name of the last object clicked ("" before any click), for scripts and tests.
    static const std::string& lastClickedName();
    // The finger whose event is being told, while a message is delivered; else none.
    static const UITouch* currentTouch();

    // While locked, new touches reach no widget. Locks count: each Lock needs an Unlock.
    static bool inputLocked();
    static void SetInputLocked(bool locked);
    static void LockInput();
    static void UnlockInput();

    // Where a widget named so shows, in screen pixels (its hit box's centre), or none.
    static std::optional<Vector2> ScreenPointOf(std::string_view name);

    // This frame's touches, told to the widgets once a frame (the first camera's Update).
    static void ProcessTouches();
    static void ResetState();

    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace engine
