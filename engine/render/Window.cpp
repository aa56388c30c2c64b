/*
 * Opens an SDL window with an OpenGL context, installs the OpenGL backend and keeps Screen at the
 * drawable size. Open goes from video system to window, context and backend, and the destructor
 * takes them down in reverse. Size events have to reach HandleEvent for Screen to follow them, and
 * Present copies the finished frame and swaps the buffers.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GLBackend.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // These settings apply to windows and contexts made afterwards, so they must come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window needs no depth buffer, as scenes are drawn into the backend's own target, which
    // has one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::unique_ptr<Window> made(new Window());
    made->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!made->window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        // The destructor shuts SDL down only when there is a window, so this path does it here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    made->context = SDL_GL_CreateContext(made->window);
    if (!made->context) {
        Log::Error(std::string("Could not make an OpenGL 3.3 context: ") + SDL_GetError());
        // Here the window exists, so destroying made closes it and shuts the video system down.
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(made->window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    made->SyncScreen();
    // The backend's constructor already makes OpenGL calls, so the context must be current by now;
    // SDL makes it so on creation.
    Graphics::SetBackend(std::make_unique<GLBackend>());
    return made;
}

Window::~Window() {
    if (context) {
        // The backend deletes its OpenGL objects, which needs the context still alive.
        Graphics::SetBackend(nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    }
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void Window::SyncScreen() {
    int width = 0;
    int height = 0;
    // On a high-DPI display this can exceed the window's size: a window 800 wide may have 1600
    // pixels.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetResolution(width, height);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        SyncScreen();
    }
}

void Window::Present() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Graphics::backend().Present(width, height);
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
