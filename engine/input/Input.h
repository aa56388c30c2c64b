#pragma once
// Touches, mouse, keys, desktop axes and typed text, as the game reads them during a frame.
// The platform layer (SDL, the headless script, tests) feeds events at any time; they are
// applied at the start of the next frame, so every reader sees the same state for the whole
// frame. Positions are pixels from the bottom-left corner, y up.
//
// The mouse's first button is finger 0: pressing it begins touch 0, and touch 0 presses it,
// as a phone reports its first touch as the mouse.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    // 1 for a lone tap, 2 for the second quick tap near the first, and so on.
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // The phone's pause and menu keys.
    Pause, Menu,
    Count,
};

// "Escape", "A", "Alpha1", "UpArrow", ... in any case; KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode code);

class Input {
public:
    // The back key of the phone.
    static constexpr KeyCode backKey = KeyCode::Escape;
    // Taps closer in time and place than these count as one repeated tap.
    static constexpr float multiTapSeconds = 0.3f;
    static constexpr float multiTapPixels = 50.0f;

    // Touches of this frame, in the order their fingers went down.
    static int touchCount();
    // Throws std::out_of_range for an index outside [0, touchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or mouse button went down this frame.
    static bool anyKeyDown();
    static bool anyKey();

    // "Horizontal" (A/D, arrows) and "Vertical" (S/W, arrows), in [-1, 1], eased towards the
    // keys held; GetAxisRaw gives -1, 0 or 1. Throws std::invalid_argument for another name.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Axes back to 0 and every key and button reads released for the rest of the frame.
    static void ResetInputAxes();

    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    // The platform side. Events are queued and applied at the next frame start, in order.
    // A finger's or a key's release fed in the same frame as its press is applied a frame
    // later, so the press is never lost.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(std::string_view text);

    // Feeders run at each frame start before the queue is applied, so what they feed counts
    // in that frame (the headless script is one). A name registers once.
    static void AddFeeder(std::string name, std::function<void()> feeder);

    // Joins the frame loop (also done by the first Feed call); the app calls it at start.
    static void Install();
    // The frame-start work: feeders, then the queued events. Called by the frame loop.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
