/*
 * Follows fingers and the mouse pointer, finds the hit box under each and sends the touched
 * objects their messages. Each enabled camera's Update calls ProcessTouches, but only the first
 * call in a frame does the work, passing each touch to Press, Move or Release by its phase. These
 * find objects through Raycast, which goes through the cameras by depth. All cameras share one
 * RoutingState, which holds the followed fingers, the hovered object and the input locks.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIHitBox.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Shared by all interface cameras. The touches sit in a map because its elements keep their
// address, so telling and the references held during a message stay valid when other fingers come
// or go.
struct RoutingState {
    std::vector<UICamera*> cameras;
    // The cameras by depth, refilled for each routing pass into kept room.
    std::vector<UICamera*> byDepth;
    // Nodes of lifted fingers, reused for the next finger down.
    std::vector<std::map<int, UITouch>::node_type> spareTouches;
    Ref<GameObject> hovered;
    Event<GameObject*> clicked;
    std::string lastClicked;
    std::map<int, UITouch> touches;
    // Set only around the press, drag, release and click messages; OnHover is told outside that
    // span, so currentTouch() is null there unless a handler of those messages changes the hover
    // itself.
    const UITouch* telling = nullptr;
    int locks = 0;
    int64_t processedFrame = -1;
    std::optional<Vector2> lastMouse;  // none until the first frame
};

RoutingState& State() {
    static RoutingState state;
    return state;
}

void Tell(GameObject* object, std::string_view message, const MessageArg& arg = {}) {
    // Checked at each message, since the handler of an earlier one may have destroyed or
    // deactivated the object.
    if (object && object->IsAlive() && object->activeInHierarchy()) {
        object->SendMessage(message, arg);
    }
}

// Draw order of a hit box's widget, to settle equal distances: the one drawn on top wins.
std::pair<int, int> DrawOrder(const UIHitBox* box) {
    const UIWidget* widget = box->GetComponent<UIWidget>();
    if (!widget) {
        // A box without a widget loses a tie to one that has a widget.
        return {INT32_MIN, INT32_MIN};
    }
    const UIPanel* panel = widget->panel();
    // Pairs compare the panel first: (2, 0) beats (1, 50), whatever the widget depths.
    return {panel ? panel->depth() : 0, widget->depth()};
}

GameObject* ObjectUnder(Vector2 point) {
    UIRaycastHit hit;
    return UICamera::Raycast(point, hit) ? hit.object : nullptr;
}

void Press(UITouch& touch) {
    RoutingState& state = State();
    touch.pressed = ObjectUnder(touch.position);
    touch.current = touch.pressed;
    touch.totalDelta = Vector2::zero();
    touch.dragging = false;
    // Hover is told before the press, so a button ends up in its pressed colour rather than its
    // hover colour.
    UICamera::SetHoveredObject(touch.pressed.Get());
    state.telling = &touch;
    Tell(touch.pressed.Get(), "OnPress", true);
    state.telling = nullptr;
}

void Move(UITouch& touch, Vector2 delta) {
    RoutingState& state = State();
    touch.delta = delta;
    touch.totalDelta += delta;
    touch.current = ObjectUnder(touch.position);
    // The total is a vector sum, not the path length: 30 pixels out and 30 back count as 0. Once
    // set, dragging stays set until the finger lifts.
    if (!touch.dragging && touch.totalDelta.magnitude() > UICamera::kDragThreshold) {
        touch.dragging = true;
    }
    if (touch.dragging && delta != Vector2::zero()) {
        state.telling = &touch;
        // The drag goes to the object pressed at the start, even after the finger has left it. It
        // carries this frame's delta only: after two moves of 3 pixels the first OnDrag says 3,
        // not 6.
        Tell(touch.pressed.Get(), "OnDrag", delta);
        state.telling = nullptr;
    }
}

void Release(UITouch& touch, bool canceled) {
    RoutingState& state = State();
    GameObject* pressed = touch.pressed.Get();
    // Looked up before any message, so a handler that moves or hides things can't change whether
    // this was a click.
    GameObject* under = ObjectUnder(touch.position);
    touch.current = under;
    state.telling = &touch;
    Tell(pressed, "OnPress", false);
    Tell(pressed, "OnRelease");
    // A canceled touch still gets OnPress(false) and OnRelease, but no click. The thresholds
    // overlap: a finger moved 12 pixels has dragged and can still click.
    const bool click = !canceled && pressed && pressed == under && touch.totalDelta.magnitude() <= UICamera::kClickThreshold;
    if (click && pressed->IsAlive()) {
        state.lastClicked = pressed->name();
        Tell(pressed, "OnClick");
        state.clicked.Raise(pressed);
    }
    state.telling = nullptr;
    UICamera::SetHoveredObject(under);
}

}  // namespace

namespace {
float DepthOf(const UICamera* routing) {
    const Camera* view = routing->camera();
    return view ? view->depth() : 0.0f;
}

// The deepest first, equal depths in the order the cameras came; an insertion sort, stable
// and without a buffer of its own (there are a few cameras).
const std::vector<UICamera*>& CamerasByDepth() {
    RoutingState& state = State();
    // The result is one shared buffer, refilled by each call, so a loop over it must not call
    // anything that sorts the cameras again. list() returns a copy.
    state.byDepth.assign(state.cameras.begin(), state.cameras.end());
    std::vector<UICamera*>& sorted = state.byDepth;
    for (size_t i = 1; i < sorted.size(); ++i) {
        UICamera* moving = sorted[i];
        const float depth = DepthOf(moving);
        size_t at = i;
        // The strict comparison keeps equal depths in order: 1, 3a, 3b becomes 3a, 3b, 1.
        for (; at > 0 && DepthOf(sorted[at - 1]) < depth; --at) {
            sorted[at] = sorted[at - 1];
        }
        sorted[at] = moving;
    }
    return sorted;
}
}  // namespace

std::vector<UICamera*> UICamera::list() { return CamerasByDepth(); }

UICamera* UICamera::ForLayer(int layer) {
    for (UICamera* candidate : CamerasByDepth()) {
        const Camera* c = candidate->camera();
        if (c && (c->cullingMask() & (1 << layer)) != 0) {
            return candidate;
        }
    }
    return nullptr;
}

Camera* UICamera::camera() const { return GetComponent<Camera>(); }

// The first camera with a hit settles it, even if a box of a later camera is nearer. When nothing
// is hit, the hit argument is left untouched.
bool UICamera::Raycast(Vector2 screenPoint, UIRaycastHit& hit) {
    const std::vector<UIHitBox*>& boxes = UIHitBox::all();
    for (UICamera* routing : CamerasByDepth()) {
        Camera* view = routing->camera();
        if (!view || !view->isActiveAndEnabled() || !view->pixelRect().Contains(screenPoint)) {
            continue;
        }
        const Ray ray = view->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        const int mask = view->cullingMask();
        UIHitBox* best = nullptr;
        float bestDistance = INFINITY;
        for (UIHitBox* box : boxes) {
            if ((mask & (1 << box->gameObject().layer())) == 0 || !box->isActiveAndEnabled()) {
                continue;
            }
            float distance = 0.0f;
            if (!box->Raycast(ray, distance)) {
                continue;
            }
            // Widgets on one plane can differ in distance by rounding, so differences up to 1e-6
            // count as ties. The first hit is always nearer than infinity, so best is set before
            // DrawOrder reads it.
            const bool nearer = distance < bestDistance - 1e-6f;
            const bool tie = !nearer && std::abs(distance - bestDistance) <= 1e-6f;
            if (nearer || (tie && DrawOrder(box) > DrawOrder(best))) {
                best = box;
                bestDistance = distance;
            }
        }
        if (best) {
            hit = {&best->gameObject(), best, view, bestDistance, ray.GetPoint(bestDistance)};
            return true;
        }
    }
    return false;
}

GameObject* UICamera::hoveredObject() { return State().hovered.Get(); }

void UICamera::SetHoveredObject(GameObject* object) {
    RoutingState& state = State();
    GameObject* old = state.hovered.Get();
    if (old == object) {
        return;
    }
    // Stored before telling, so handlers already see the new object, and setting the same one
    // again from a handler ends at the check above.
    state.hovered = object;
    Tell(old, "OnHover", false);
    Tell(object, "OnHover", true);
}

Event<GameObject*>& UICamera::onClick() { return State().clicked; }

const std::string& UICamera::lastClickedName() { return State().lastClicked; }

const UITouch* UICamera::currentTouch() { return State().telling; }

bool UICamera::inputLocked() { return State().locks > 0; }

// Locking keeps a higher count, unlocking drops them all: from 3 locks, true leaves 3 and false
// gives 0.
void UICamera::SetInputLocked(bool locked) { State().locks = locked ? std::max(1, State().locks) : 0; }

void UICamera::LockInput() { ++State().locks; }

void UICamera::UnlockInput() { State().locks = std::max(0, State().locks - 1); }

// Tries hit boxes first, then visible widgets. A match on a layer that no camera routes is passed
// over, and a later object of that name may answer.
std::optional<Vector2> UICamera::ScreenPointOf(std::string_view name) {
    const auto shown = [](const Vector3& world, int layer) -> std::optional<Vector2> {
        const UICamera* routing = ForLayer(layer);
        const Camera* view = routing ? routing->camera() : nullptr;
        if (!view) {
            return std::nullopt;
        }
        const Vector3 screen = view->WorldToScreenPoint(world);
        return Vector2{screen.x, screen.y};
    };
    for (UIHitBox* box : UIHitBox::all()) {
        if (box->gameObject().name() == name && box->isActiveAndEnabled()) {
            if (auto point = shown(box->worldCenter(), box->gameObject().layer())) {
                return point;
            }
        }
    }
    for (UIWidget* widget : FindObjectsOfType<UIWidget>()) {
        if (widget->gameObject().name() == name && widget->isActiveAndEnabled() && widget->isVisible()) {
            if (auto point = shown(widget->worldCenter(), widget->gameObject().layer())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void UICamera::ProcessTouches() {
    RoutingState& state = State();
    if (state.processedFrame == Time::frameCount()) {
        return;
    }
    state.processedFrame = Time::frameCount();
    for (const Touch& touch : Input::touches()) {
        const auto found = state.touches.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // Only new touches are refused; a finger already down when the lock came is still
            // followed until it lifts.
            if (inputLocked()) {
                continue;
            }
            // Reusing a node saves an allocation. The contains check matters because inserting a
            // node whose key is already there would fail and lose the node.
            if (!state.spareTouches.empty() && !state.touches.contains(touch.fingerId)) {
                std::map<int, UITouch>::node_type node = std::move(state.spareTouches.back());
                state.spareTouches.pop_back();
                node.key() = touch.fingerId;
                state.touches.insert(std::move(node));
            }
            UITouch& followed = state.touches[touch.fingerId];
            // A reused node still holds the last finger's data.
            followed = UITouch{};
            followed.fingerId = touch.fingerId;
            followed.position = touch.position;
            Press(followed);
            continue;
        }
        if (found == state.touches.end()) {
            continue;  // went down while input was locked
        }
        UITouch& followed = found->second;
        followed.position = touch.position;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            Move(followed, touch.deltaPosition);
        } else {
            Release(followed, touch.phase == TouchPhase::Canceled);
            // Taken out only after Release, which still works on the entry.
            if (auto node = state.touches.extract(touch.fingerId)) {
                state.spareTouches.push_back(std::move(node));
            }
        }
    }
    // The pointer's hover, when no finger is down and it moved.
    const Vector2 mouse = Input::mousePosition();
    if (state.touches.empty() && Input::touchCount() == 0 && (!state.lastMouse || mouse != *state.lastMouse)) {
        // The first position is only recorded, so a pointer at rest hovers nothing at startup. It
        // is recorded while locked too, so after unlocking, hover waits for the next movement.
        const bool first = !state.lastMouse;
        state.lastMouse = mouse;
        if (!first && !inputLocked()) {
            SetHoveredObject(ObjectUnder(mouse));
        }
    }
}

// Also empties the camera list and drops click listeners; a camera is routed again only once its
// OnEnable runs.
void UICamera::ResetState() { State() = RoutingState{}; }

void UICamera::OnEnable() {
    UISystem::Activate();
    // Scripts can wait for a click on a widget: `until lastClick BtnOK`. (An engine reset
    // drops report members, so each camera that starts adds it again.)
    Report::AddMember("lastClick", [] { return nlohmann::ordered_json(UICamera::lastClickedName()); });
    State().cameras.push_back(this);
}

void UICamera::Update() { ProcessTouches(); }

// byDepth may still hold this pointer, but it is refilled before each use.
void UICamera::OnDisable() { std::erase(State().cameras, this); }

}  // namespace engine
