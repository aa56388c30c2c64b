#include "app/SdlScriptInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/Script.h"
#include "engine/input/SdlInput.h"

namespace holdout::app {

namespace {

using engine::TouchPhase;
using engine::Vector2;

// Any id other than SDL's touch-mouse one reads as a real mouse.
constexpr Uint32 kScriptMouse = 0;
constexpr SDL_TouchID kScriptTouchDevice = 1;

struct WindowSize {
    int width = 0;
    int height = 0;
};

WindowSize SizeOf(SDL_Window* window) {
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

// The bottom-up screen point as SDL's top-down row.
int Row(const Vector2& position, int height) { return height - 1 - static_cast<int>(std::lround(position.y)); }

void PushMouse(SDL_Window* window, TouchPhase phase, const Vector2& position) {
    const WindowSize size = SizeOf(window);
    SDL_Event event{};
    const int x = static_cast<int>(std::lround(position.x));
    const int y = Row(position, size.height);
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.which = kScriptMouse;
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
    SDL_PushEvent(&event);
}

void PushFinger(SDL_Window* window, int finger, TouchPhase phase, const Vector2& position) {
    const WindowSize size = SizeOf(window);
    SDL_Event event{};
    event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                              : SDL_FINGERUP;
    event.tfinger.touchId = kScriptTouchDevice;
    event.tfinger.fingerId = finger;
    event.tfinger.x = position.x / static_cast<float>(size.width);
    event.tfinger.y = static_cast<float>(size.height - 1) / static_cast<float>(size.height) -
                      position.y / static_cast<float>(size.height);
    event.tfinger.pressure = 1.0f;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Window* window, engine::KeyCode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = 0;
    event.key.keysym.sym = engine::SdlInput::KeyToSdl(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

}  // namespace

void RouteScriptThroughSdl(SDL_Window* window) {
    engine::ScriptInputSink sink;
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
