/*
 * Turns a script's touches and keys into SDL events for the window. RouteScriptThroughSdl installs
 * a sink whose calls end in PushMouse, PushFinger or PushKey; each fills in an event, and Deliver
 * queues it and has the queue emptied at once. The window and the callback sit in one shared
 * Route, which the resize step reads too. Both the Route and the sink hold the window without
 * owning it, so the route must be cleared with a null window before the window is destroyed.
 */
#include "app/SdlScriptInput.h"

#include <SDL.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Script.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Screen.h"

namespace holdout::app {

namespace {

using engine::SdlInput;
using engine::TouchPhase;
using engine::Vector2;

// Any id other than SDL's touch-mouse one reads as a real mouse.
constexpr Uint32 kScriptMouse = 0;
constexpr SDL_TouchID kScriptTouchDevice = 1;

// The window the steps go to, and how its queued events reach the game; none headless.
struct Route {
    // Not owned. Null is what makes RunResize act on the screen instead.
    SDL_Window* window = nullptr;
    std::function<void()> deliverEvents;
};

Route& Routed() {
    static Route route;
    return route;
}

// Emptying the queue handles events that were already waiting as well, not just this one. The
// callback must be set, since calling an empty std::function throws; the sink that leads here is
// installed only along with a window.
void Deliver(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
    Routed().deliverEvents();
}

void PushMouse(SDL_Window* window, TouchPhase phase, const Vector2& position) {
    SDL_Event event{};
    int x = 0;
    int y = 0;
    SdlInput::FromScreen(position, SdlInput::SizeOf(window), x, y);
    // A finger held still is sent as a motion to the same place. Phases other than these and Began
    // release the button.
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.which = kScriptMouse;
        // Marks the left button as held, so that the motion reads as a drag and not as a hover.
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = phase == TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.which = kScriptMouse;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = phase == TouchPhase::Began ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    Deliver(event);
}

void PushFinger(SDL_Window* window, int finger, TouchPhase phase, const Vector2& position) {
    const SdlInput::WindowSize size = SdlInput::SizeOf(window);
    SDL_Event event{};
    event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                              : SDL_FINGERUP;
    event.tfinger.touchId = kScriptTouchDevice;
    event.tfinger.fingerId = finger;
    event.tfinger.windowID = SDL_GetWindowID(window);
    const auto width = static_cast<float>(size.pixelWidth);
    const auto height = static_cast<float>(size.pixelHeight);
    // SDL gives finger positions as fractions of the window, with y running down from the top. In
    // a window 720 pixels high, row 719 from the bottom becomes 0 and row 0 becomes 719/720.
    event.tfinger.x = position.x / width;
    event.tfinger.y = (height - 1.0f - position.y) / height;
    event.tfinger.pressure = 1.0f;
    Deliver(event);
}

void PushKey(SDL_Window* window, engine::KeyCode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Zero marks a fresh press rather than the keyboard's auto-repeat.
    event.key.repeat = 0;
    event.key.keysym.sym = SdlInput::KeyToSdl(key);
    // Looked up from the key code through the current keyboard layout, so that the two fields
    // agree.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    Deliver(event);
}

// Accepts a word only if all of it is a number within the limits: "800px" is refused because
// reading stops at the p.
int SideFrom(const std::string& word) {
    int side = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), side);
    if (error != std::errc() || end != word.data() + word.size() || side < 1 || side > engine::Screen::kMaxSide) {
        throw std::invalid_argument("needs a width and a height from 1 to " +
                                    std::to_string(engine::Screen::kMaxSide) + " pixels, got '" + word + "'");
    }
    return side;
}

// Calls SideFrom only for its exceptions and drops the numbers. RunResize indexes both words
// without counting them, so it relies on this check.
void CheckResize(const std::vector<std::string>& words) {
    if (words.size() != 2) {
        throw std::invalid_argument("needs a width and a height in pixels");
    }
    SideFrom(words[0]);
    SideFrom(words[1]);
}

void RunResize(const std::vector<std::string>& words) {
    const int width = SideFrom(words[0]);
    const int height = SideFrom(words[1]);
    if (!Routed().window) {
        engine::Screen::SetResolution(width, height);
        return;
    }
    // The size asked for is in the window's units, as a window manager gives it.
    SDL_SetWindowSize(Routed().window, width, height);
    // Handles the events the size change has queued now, so that the new size counts in this
    // step's frame.
    Routed().deliverEvents();
}

}  // namespace

void RegisterResizeStep() { engine::Script::SetVerb("resize", CheckResize, RunResize); }

void RouteScriptThroughSdl(SDL_Window* window, std::function<void()> deliverEvents) {
    // Set before the null check, so that closing the window also drops the old pointer and
    // callback, and a later resize step no longer reaches them.
    Routed() = Route{window, std::move(deliverEvents)};
    if (!window) {
        engine::Script::SetInputSink({});
        return;
    }
    engine::ScriptInputSink sink;
    // Captures the raw pointer, so this sink must be replaced before the window goes; main does so
    // by passing null ahead of window.reset().
    sink.touch = [window](int finger, TouchPhase phase, Vector2 position) {
        if (finger == 0) {
            PushMouse(window, phase, position);
        } else {
            PushFinger(window, finger, phase, position);
        }
    };
    sink.key = [window](engine::KeyCode key, bool down) { PushKey(window, key, down); };
    engine::Script::SetInputSink(std::move(sink));
}

}  // namespace holdout::app
