#pragma once
// The game's window: resizable, with an OpenGL 3.3 core context, drawn by the OpenGL backend.
// Its drawable size is the Screen's size.

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
public:
    // nullptr, with the reason logged as an error, when no window or context can be made.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window; }
    // Follows size changes into Screen.
    void HandleEvent(const SDL_Event& event);
    // Shows the frame drawn last.
    void Present();

private:
    Window() = default;
    void SyncScreen();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
