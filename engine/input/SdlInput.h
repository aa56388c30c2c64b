#pragma once
// Turns SDL's window events into Input's feed. SDL counts pixels from the top-left corner;
// Input from the bottom-left, so y is flipped here, at the edge. SDL's mouse counts the
// window's own units, which a high-density display draws with more pixels than it has: the
// feed is in drawn pixels, the Screen's.

#include <SDL_events.h>
#include <SDL_video.h>

#include "engine/input/Input.h"

namespace engine {

class SdlInput {
public:
    // The window's size in the units of SDL's mouse events, and in drawn pixels.
    struct WindowSize {
        int width = 0;
        int height = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
    };

    // The sizes of a window with an OpenGL drawable.
    static WindowSize SizeOf(SDL_Window* window);

    // Feeds one event to Input. Returns false for events that are not input (window, quit, ...).
    static bool Translate(const SDL_Event& event, const WindowSize& size);
    // A window drawn with one pixel a unit.
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight) {
        return Translate(event, WindowSize{windowWidth, windowHeight, windowWidth, windowHeight});
    }

    static KeyCode KeyFromSdl(SDL_Keycode key);
    // The SDL key that reads back as this key; SDLK_UNKNOWN for None.
    static SDL_Keycode KeyToSdl(KeyCode key);
    // A point of SDL's top-down window units as a bottom-left screen pixel: row 0 is the top row.
    static Vector2 ToScreen(int x, int y, const WindowSize& size);
    // The other way: the window units of a screen pixel, for events made for the window.
    static void FromScreen(Vector2 position, const WindowSize& size, int& x, int& y);
};

}  // namespace engine
