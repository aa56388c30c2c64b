/*
 * Creates an OpenGL 3.3 core context without a visible window and installs the GL backend on it.
 * Create tries SDL with a hidden window first, then EGL without any surface, and gives null when
 * neither works. Each route leaves its context current, which the version check and the backend
 * depend on. The object owns the context, and its destructor removes the backend before the
 * context.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GLBackend.h"

namespace engine {

namespace {
constexpr int kMajor = 3;
constexpr int kMinor = 3;
}  // namespace

// Epoxy reports the version as major times 10 plus minor, so 3.3 is 33 and 3.2, at 32, is refused.
// It needs a current context.
bool OffscreenContext::UsableVersion() const { return epoxy_gl_version() >= kMajor * 10 + kMinor; }

std::unique_ptr<OffscreenContext> OffscreenContext::CreateWithSdl() {
    // Without a window system the offscreen driver still gives an EGL context.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // If video is already running, its driver is kept. Otherwise the hint is overridden just for
    // this initialisation and reset straight after, on failure too, so later ones choose their
    // driver normally.
    if (!started) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (status != 0) {
            Log::Warning(std::string("No offscreen video: ") + SDL_GetError());
            return nullptr;
        }
    }
    // These attributes affect only windows and contexts created afterwards, so they must come
    // before both calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // Held for the whole run: the driver stays loaded between contexts (tests make many),
    // which also keeps its caches reachable for leak checkers.
    static const bool libraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)libraryHeld;
    // SDL ties a context to a window, so a small hidden one stands in.
    SDL_Window* window = SDL_CreateWindow("Holdout offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        Log::Warning(std::string("No offscreen OpenGL context through SDL: ") + SDL_GetError());
        if (window) {
            SDL_DestroyWindow(window);
        }
        // Undoes only what this call started; video that was already running belongs to someone
        // else.
        if (!started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    made->routeName = "SDL offscreen";
    made->sdlWindow = window;
    made->sdlContext = context;
    return made;
}

std::unique_ptr<OffscreenContext> OffscreenContext::CreateWithEgl() {
    EGLDisplay display = EGL_NO_DISPLAY;
    // Asking with no display queries the client extensions, which can be read before any display
    // exists.
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        Log::Warning("No surfaceless EGL display");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, kMajor, EGL_CONTEXT_MINOR_VERSION, kMinor,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // EGL creates contexts for the bound API, which is OpenGL ES by default, so desktop OpenGL has
    // to be bound first.
    if (eglBindAPI(EGL_OPENGL_API)) {
        // When no config matches, a null one is passed, which succeeds only where the driver
        // allows contexts without a config.
        context = eglCreateContext(display, configs > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
    }
    // With no surface bound there is no default framebuffer to draw to, so rendering has to go to
    // framebuffer objects.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        Log::Warning("No surfaceless EGL OpenGL context");
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        eglTerminate(display);
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    made->routeName = "EGL surfaceless";
    made->eglDisplay = display;
    made->eglContext = context;
    return made;
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
    std::unique_ptr<OffscreenContext> made = CreateWithSdl();
    // EGL is tried only when SDL yields no context; an SDL context that is too old ends in null
    // below.
    if (!made) {
        made = CreateWithEgl();
    }
    if (!made) {
        return nullptr;
    }
    if (!made->UsableVersion()) {
        Log::Warning("The offscreen OpenGL context is older than 3.3");
        // Returning drops made, whose destructor frees the context.
        return nullptr;
    }
    Graphics::SetBackend(std::make_unique<GLBackend>());
    return made;
}

OffscreenContext::~OffscreenContext() {
    // Comes first, while the context still exists for any GL clean-up the backend does. The name
    // check leaves a different backend in place if one was installed since.
    if (std::string(Graphics::backend().name()) == "opengl") {
        Graphics::SetBackend(nullptr);
    }
    if (sdlContext) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlContext));
        SDL_DestroyWindow(static_cast<SDL_Window*>(sdlWindow));
    }
    if (eglContext) {
        // Released first, because EGL puts off destroying a context for as long as it is current.
        eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        // The display stays up for the run, like the SDL route's driver.
        eglDestroyContext(eglDisplay, eglContext);
    }
}

}  // namespace engine
