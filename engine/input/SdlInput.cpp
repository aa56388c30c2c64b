/*
 * Sorts SDL events by type and passes what they carry to Input's Feed calls, with keys and mouse
 * buttons renumbered and points moved into bottom-left pixels. Translate is the way in; the
 * WindowSize it is given must match the window as it is now, since mouse and finger points are
 * scaled by it. The one thing kept between events is the map from SDL's finger ids to small
 * numbers, which fills as fingers appear, shrinks as they lift and is emptied on Reset. KeyToSdl
 * and FromScreen go the opposite way, for building SDL events that Translate then reads back.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Application.h"

namespace engine {

namespace {

// SDL's finger ids are large and unordered; the game expects small ids, lowest free first.
std::map<SDL_FingerID, int>& Fingers() {
    // Both statics are set up on the first call, so the Reset hook is added once, and not before a
    // finger event has arrived.
    static std::map<SDL_FingerID, int> fingers;
    static const bool hooked = [] {
        Application::AddHook(FramePhase::Reset, "SdlInput", [] { Fingers().clear(); });
        return true;
    }();
    (void)hooked;
    return fingers;
}

// A finger keeps its number from its first event until it lifts or a Reset clears the map. With
// the mouse holding touch 0, the first SDL finger gets 1 and a second one 2.
int FingerFor(SDL_FingerID id) {
    auto& fingers = Fingers();
    if (auto it = fingers.find(id); it != fingers.end()) {
        return it->second;
    }
    // Also past the ids Input holds, such as the mouse's finger 0.
    std::set<int> taken;
    for (const auto& entry : fingers) {
        taken.insert(entry.second);
    }
    // A lifted finger is already gone from the map, but its number stays taken here for as long as
    // Input still lists the touch, so a new finger cannot be mixed up with the ended one.
    for (const Touch& touch : Input::touches()) {
        taken.insert(touch.fingerId);
    }
    int free = 0;
    while (taken.contains(free)) {
        ++free;
    }
    // Stored so that the motion and up events of the same SDL id find this number again.
    fingers[id] = free;
    return free;
}

bool TranslateFinger(const SDL_TouchFingerEvent& event, int pixelWidth, int pixelHeight) {
    // Normalised 0..1 from the top-left; flipped like the mouse rows.
    const float row = event.y * static_cast<float>(pixelHeight);
    // The bottom edge needs the clamp: at height 100, y = 1.0 gives row 100, and 99 - 100 would be
    // -1, below the screen.
    const Vector2 position(event.x * static_cast<float>(pixelWidth),
                           std::max(0.0f, static_cast<float>(pixelHeight - 1) - row));
    const int finger = FingerFor(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        Input::FeedTouch(finger, TouchPhase::Began, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::FeedTouch(finger, TouchPhase::Moved, position);
    } else {
        // Translate sends only down, motion and up events here, so this branch is the finger
        // lifting.
        Input::FeedTouch(finger, TouchPhase::Ended, position);
        // The entry goes only after the Ended touch was fed under its number. Left in the map, it
        // would block that number until the next Reset, and the numbers would climb with each new
        // finger.
        Fingers().erase(event.fingerId);
    }
    return true;
}

// SDL numbers the buttons left, middle, right, while Input is fed left 0, right 1, middle 2, so
// the last two change places. Other buttons give -1, which Translate drops.
int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

KeyCode SdlInput::KeyFromSdl(SDL_Keycode key) {
    // The three range checks work by offset and need both enums to run without gaps: SDLK_c lies 2
    // past SDLK_a and so becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        // Where two SDL keys share a case they become one key for the game, and KeyToSdl can give
        // back only one of them: keypad Enter comes back as SDLK_RETURN.
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_MENU: case SDLK_APPLICATION: return KeyCode::Menu;
        default: return KeyCode::None;
    }
}

SDL_Keycode SdlInput::KeyToSdl(KeyCode key) {
    const int code = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return SDLK_a + (code - static_cast<int>(KeyCode::A));
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return SDLK_0 + (code - static_cast<int>(KeyCode::Alpha0));
    }
    if (key >= KeyCode::F1 && key <= KeyCode::F12) {
        return SDLK_F1 + (code - static_cast<int>(KeyCode::F1));
    }
    switch (key) {
        case KeyCode::Backspace: return SDLK_BACKSPACE;
        case KeyCode::Tab: return SDLK_TAB;
        case KeyCode::Return: return SDLK_RETURN;
        case KeyCode::Escape: return SDLK_ESCAPE;
        case KeyCode::Space: return SDLK_SPACE;
        case KeyCode::Delete: return SDLK_DELETE;
        case KeyCode::UpArrow: return SDLK_UP;
        case KeyCode::DownArrow: return SDLK_DOWN;
        case KeyCode::RightArrow: return SDLK_RIGHT;
        case KeyCode::LeftArrow: return SDLK_LEFT;
        case KeyCode::LeftShift: return SDLK_LSHIFT;
        case KeyCode::RightShift: return SDLK_RSHIFT;
        case KeyCode::LeftControl: return SDLK_LCTRL;
        case KeyCode::RightControl: return SDLK_RCTRL;
        case KeyCode::LeftAlt: return SDLK_LALT;
        case KeyCode::RightAlt: return SDLK_RALT;
        case KeyCode::Pause: return SDLK_PAUSE;
        case KeyCode::Menu: return SDLK_MENU;
        default: return SDLK_UNKNOWN;
    }
}

SdlInput::WindowSize SdlInput::SizeOf(SDL_Window* window) {
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    SDL_GL_GetDrawableSize(window, &size.pixelWidth, &size.pixelHeight);
    return size;
}

Vector2 SdlInput::ToScreen(int x, int y, const WindowSize& size) {
    // The max keeps a window of no width or height from dividing by zero. For a 400x300 window
    // drawn with 800x600 pixels both factors are 2, so the point (10, 0) becomes (20, 599).
    const float across = static_cast<float>(size.pixelWidth) / static_cast<float>(std::max(1, size.width));
    const float down = static_cast<float>(size.pixelHeight) / static_cast<float>(std::max(1, size.height));
    return Vector2(static_cast<float>(x) * across, static_cast<float>(size.pixelHeight - 1) - static_cast<float>(y) * down);
}

void SdlInput::FromScreen(Vector2 position, const WindowSize& size, int& x, int& y) {
    const float across = static_cast<float>(size.width) / static_cast<float>(std::max(1, size.pixelWidth));
    const float down = static_cast<float>(size.height) / static_cast<float>(std::max(1, size.pixelHeight));
    // Rounded to the nearest unit, since a plain cast would cut 9.99 down to 9. In the same
    // 400x300 window the pixel (20, 599) leads back to (10, 0).
    x = static_cast<int>(std::lround(position.x * across));
    y = static_cast<int>(std::lround((static_cast<float>(size.pixelHeight - 1) - position.y) * down));
}

bool SdlInput::Translate(const SDL_Event& event, const WindowSize& size) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send further key-down events marked as repeats; only the real
            // press and release are fed. A repeat still returns true, as it is an input event even
            // though nothing comes of it.
            if (!event.key.repeat) {
                Input::FeedKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also send mouse events; their fingers arrive on their own.
            const int button = MouseButtonFromSdl(event.button.button);
            // Without the check on which, one tap on a touch screen would be fed twice, as a mouse
            // button and as a finger.
            if (event.button.which != SDL_TOUCH_MOUSEID && button >= 0) {
                Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                       ToScreen(event.button.x, event.button.y, size));
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::FeedMouseMove(ToScreen(event.motion.x, event.motion.y, size));
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger events carry fractions of the window, so the drawn pixel size is enough and
            // the mouse units play no part.
            return TranslateFinger(event.tfinger, size.pixelWidth, size.pixelHeight);
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
