#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Pause", "Menu",
};

constexpr int kMouseButtons = 3;
// Units per second an axis moves towards the keys held, and back to 0 when released.
constexpr float kAxisSpeedPerSecond = 3.0f;

struct InputEvent {
    enum class Kind { Touch, MouseButton, MouseMove, Key, Text };
    Kind kind = Kind::Touch;
    int id = 0;  // finger, mouse button or key code
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
    std::string text;
};

struct Edges {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct Feeder {
    std::string name;
    std::function<void()> feed;
};

struct InputState {
    std::vector<InputEvent> queue;
    // Kept room for one application of the queue: the events taken, the channels held back.
    std::vector<InputEvent> applying;
    std::vector<int64_t> blockedChannels;
    std::vector<Feeder> feeders;
    std::vector<Touch> touches;
    std::array<Edges, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<Edges, kMouseButtons> buttons{};  // button 0 is read from touch 0
    Vector2 mouse;
    std::string text;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool resetThisFrame = false;
    // The last finished tap, for tap counts.
    double lastTapEnd = -1.0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    bool installed = false;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

int TapCountFor(Vector2 position) {
    const InputState& state = State();
    const double now = Time::realtimeAsDouble();
    const bool quick = state.lastTapEnd >= 0.0 && now - state.lastTapEnd <= Input::multiTapSeconds;
    const bool near = (position - state.lastTapPosition).magnitude() <= Input::multiTapPixels;
    return quick && near ? state.lastTapCount + 1 : 1;
}

void RetireLastFrame() {
    InputState& state = State();
    std::erase_if(state.touches, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
    for (Edges& key : state.keys) {
        key.down = false;
        key.up = false;
    }
    for (Edges& button : state.buttons) {
        button.down = false;
        button.up = false;
    }
    state.text.clear();
    state.resetThisFrame = false;
}

void MoveTouch(Touch& touch, Vector2 position) {
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary && (touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f)) {
        touch.phase = TouchPhase::Moved;
    }
}

// False when the event must wait for the next frame: a finger may not begin and end, or end
// and begin again, within one frame.
bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputState& state = State();
    Touch* touch = FindTouch(fingerId);
    if (fingerId == 0) {
        state.mouse = position;
    }
    if (touch && IsOver(touch->phase)) {
        return false;
    }
    if (phase == TouchPhase::Began) {
        if (touch) {
            MoveTouch(*touch, position);
        } else {
            state.touches.push_back({fingerId, TouchPhase::Began, position, Vector2::zero(), TapCountFor(position)});
        }
        return true;
    }
    if (!touch) {
        return true;  // a move or release of a finger that is not down
    }
    if (IsOver(phase) && touch->phase == TouchPhase::Began) {
        return false;
    }
    MoveTouch(*touch, position);
    if (IsOver(phase)) {
        touch->phase = phase;
        if (phase == TouchPhase::Ended) {
            state.lastTapEnd = Time::realtimeAsDouble();
            state.lastTapPosition = position;
            state.lastTapCount = touch->tapCount;
        }
    }
    return true;
}

bool ApplyPress(Edges& edges, bool down) {
    if (down ? edges.up : edges.down) {
        return false;
    }
    if (down && !edges.held) {
        edges.held = true;
        edges.down = true;
    } else if (!down && edges.held) {
        edges.held = false;
        edges.up = true;
    }
    return true;
}

// The blocking key of an event: events after a blocked one of the same finger, key or button
// wait too, so each keeps its order.
int64_t Channel(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Touch: return event.id;
        case InputEvent::Kind::MouseButton: return event.id == 0 ? 0 : (1LL << 32) + event.id;
        case InputEvent::Kind::MouseMove: return 0;
        case InputEvent::Kind::Key: return (2LL << 32) + event.id;
        case InputEvent::Kind::Text: return 3LL << 32;
    }
    return 0;
}

bool Apply(const InputEvent& event) {
    InputState& state = State();
    switch (event.kind) {
        case InputEvent::Kind::Touch:
            return ApplyTouch(event.id, event.phase, event.position);
        case InputEvent::Kind::MouseButton:
            if (event.id == 0) {
                return ApplyTouch(0, event.down ? TouchPhase::Began : TouchPhase::Ended, event.position);
            }
            state.mouse = event.position;
            return ApplyPress(state.buttons[event.id], event.down);
        case InputEvent::Kind::MouseMove: {
            const Touch* touch = FindTouch(0);
            if (touch) {
                return ApplyTouch(0, TouchPhase::Moved, event.position);
            }
            state.mouse = event.position;
            return true;
        }
        case InputEvent::Kind::Key:
            return ApplyPress(state.keys[event.id], event.down);
        case InputEvent::Kind::Text:
            state.text += event.text;
            return true;
    }
    return true;
}

void ApplyQueue() {
    InputState& state = State();
    std::vector<InputEvent>& events = state.applying;
    events.swap(state.queue);
    std::vector<int64_t>& blocked = state.blockedChannels;
    blocked.clear();
    for (InputEvent& event : events) {
        const int64_t channel = Channel(event);
        if (std::find(blocked.begin(), blocked.end(), channel) != blocked.end() || !Apply(event)) {
            blocked.push_back(channel);
            state.queue.push_back(std::move(event));
        }
    }
    events.clear();
}

float Held(KeyCode a, KeyCode b) {
    const auto& keys = State().keys;
    return keys[static_cast<size_t>(a)].held || keys[static_cast<size_t>(b)].held ? 1.0f : 0.0f;
}

float RawHorizontal() { return Held(KeyCode::D, KeyCode::RightArrow) - Held(KeyCode::A, KeyCode::LeftArrow); }
float RawVertical() { return Held(KeyCode::W, KeyCode::UpArrow) - Held(KeyCode::S, KeyCode::DownArrow); }

float EaseAxis(float value, float target, float seconds) {
    if (target != 0.0f && value * target < 0.0f) {
        value = 0.0f;  // reversing snaps through the middle
    }
    const float step = kAxisSpeedPerSecond * seconds;
    if (std::abs(target - value) <= step) {
        return target;
    }
    return value + (target > value ? step : -step);
}

void UpdateAxes() {
    InputState& state = State();
    const float seconds = Time::unscaledDeltaTime();
    state.horizontal = EaseAxis(state.horizontal, RawHorizontal(), seconds);
    state.vertical = EaseAxis(state.vertical, RawVertical(), seconds);
}

void Enqueue(InputEvent event) {
    Input::Install();
    State().queue.push_back(std::move(event));
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

const Edges& KeyEdges(KeyCode key) { return State().keys[static_cast<size_t>(key)]; }

enum class Axis { Horizontal, Vertical };

Axis AxisNamed(std::string_view name) {
    if (name == "Horizontal") {
        return Axis::Horizontal;
    }
    if (name == "Vertical") {
        return Axis::Vertical;
    }
    throw std::invalid_argument("Input axis " + std::string(name) + " is not set up");
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i) {
        if (text::EqualsIgnoreCase(kKeyNames[i], name)) {
            return static_cast<KeyCode>(i);
        }
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode code) {
    const auto index = static_cast<size_t>(code);
    return index < kKeyNames.size() ? kKeyNames[index] : "None";
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range");
    }
    return touches[index];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button) || State().resetThisFrame) {
        return false;
    }
    if (button == 0) {
        const Touch* touch = FindTouch(0);
        return touch && !IsOver(touch->phase);
    }
    return State().buttons[button].held;
}

bool Input::GetMouseButtonDown(int button) {
    if (!ValidButton(button) || State().resetThisFrame) {
        return false;
    }
    if (button == 0) {
        const Touch* touch = FindTouch(0);
        return touch && touch->phase == TouchPhase::Began;
    }
    return State().buttons[button].down;
}

bool Input::GetMouseButtonUp(int button) {
    if (!ValidButton(button) || State().resetThisFrame) {
        return false;
    }
    if (button == 0) {
        const Touch* touch = FindTouch(0);
        return touch && IsOver(touch->phase);
    }
    return State().buttons[button].up;
}

Vector2 Input::mousePosition() { return State().mouse; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && !State().resetThisFrame && KeyEdges(key).held; }

bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && !State().resetThisFrame && KeyEdges(key).down; }

bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && !State().resetThisFrame && KeyEdges(key).up; }

bool Input::anyKeyDown() {
    const auto& keys = State().keys;
    const bool key = std::any_of(keys.begin(), keys.end(), [](const Edges& e) { return e.down; });
    return !State().resetThisFrame && (key || GetMouseButtonDown(0) || State().buttons[1].down || State().buttons[2].down);
}

bool Input::anyKey() {
    const auto& keys = State().keys;
    const bool key = std::any_of(keys.begin(), keys.end(), [](const Edges& e) { return e.held; });
    return !State().resetThisFrame && (key || GetMouseButton(0) || State().buttons[1].held || State().buttons[2].held);
}

float Input::GetAxis(std::string_view name) {
    const Axis axis = AxisNamed(name);
    if (State().resetThisFrame) {
        return 0.0f;
    }
    return axis == Axis::Horizontal ? State().horizontal : State().vertical;
}

float Input::GetAxisRaw(std::string_view name) {
    const Axis axis = AxisNamed(name);
    if (State().resetThisFrame) {
        return 0.0f;
    }
    return axis == Axis::Horizontal ? RawHorizontal() : RawVertical();
}

void Input::ResetInputAxes() {
    InputState& state = State();
    state.horizontal = 0.0f;
    state.vertical = 0.0f;
    state.resetThisFrame = true;
}

const std::string& Input::inputString() { return State().text; }

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (fingerId < 0) {
        throw std::invalid_argument("A finger id is never negative");
    }
    InputEvent event;
    event.kind = InputEvent::Kind::Touch;
    event.id = fingerId;
    event.phase = phase;
    event.position = position;
    Enqueue(std::move(event));
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    if (!ValidButton(button)) {
        return;  // extra buttons of some mice: nothing reads them
    }
    InputEvent event;
    event.kind = InputEvent::Kind::MouseButton;
    event.id = button;
    event.down = down;
    event.position = position;
    Enqueue(std::move(event));
}

void Input::FeedMouseMove(Vector2 position) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.position = position;
    Enqueue(std::move(event));
}

void Input::FeedKey(KeyCode key, bool down) {
    if (!ValidKey(key)) {
        return;
    }
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.id = static_cast<int>(key);
    event.down = down;
    Enqueue(std::move(event));
}

void Input::FeedText(std::string_view text) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = std::string(text);
    Enqueue(std::move(event));
}

void Input::AddFeeder(std::string name, std::function<void()> feeder) {
    Install();
    auto& feeders = State().feeders;
    const bool present = std::any_of(feeders.begin(), feeders.end(), [&](const Feeder& f) { return f.name == name; });
    if (!present) {
        feeders.push_back({std::move(name), std::move(feeder)});
    }
}

void Input::Install() {
    InputState& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    Application::AddHook(FramePhase::FrameStart, "Input", [] { BeginFrame(); });
    Application::AddHook(FramePhase::Reset, "Input", [] { Reset(); });
}

void Input::BeginFrame() {
    // Index loop: a feeder may register another.
    for (size_t i = 0; i < State().feeders.size(); ++i) {
        const Feeder feeder = State().feeders[i];
        try {
            feeder.feed();
        } catch (const std::exception& error) {
            Log::Error("Exception in input feeder " + feeder.name + ": " + error.what());
        }
    }
    RetireLastFrame();
    ApplyQueue();
    UpdateAxes();
}

void Input::Reset() {
    InputState& state = State();
    const bool installed = state.installed;
    state = InputState{};
    state.installed = installed;
}

}  // namespace engine
