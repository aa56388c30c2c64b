#pragma once
// Turns SDL's window events into Input's feed. SDL counts pixels from the top-left corner;
// Input from the bottom-left, so y is flipped here, at the edge.

#include <SDL_events.h>

#include "engine/input/Input.h"

namespace engine {

class SdlInput {
public:
    // Feeds one event to Input. The size is the window's, in the units of SDL's mouse events.
    // Returns false for events that are not input (window, quit, ...).
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight);

    static KeyCode KeyFromSdl(SDL_Keycode key);
    // The SDL key that reads back as this key; SDLK_UNKNOWN for None.
    static SDL_Keycode KeyToSdl(KeyCode key);
    // A pixel of SDL's top-down rows as a bottom-left screen point: row 0 is the top row.
    static Vector2 ToScreen(int x, int y, int windowHeight);
};

}  // namespace engine
