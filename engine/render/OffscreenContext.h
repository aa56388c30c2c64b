#pragma once
// A hidden OpenGL 3.3 context for drawing without a window (headless screenshots, tests,
// benchmarks). While it lives the OpenGL backend draws each frame. The driver it loads stays
// loaded for the rest of the run, so that making another context is quick.

#include <memory>

namespace engine {

class OffscreenContext {
public:
    // nullptr, with the reason logged as a warning, when no context can be made.
    static std::unique_ptr<OffscreenContext> Create();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // "SDL offscreen" or "EGL surfaceless".
    const char* route() const { return routeName; }

private:
    OffscreenContext() = default;
    static std::unique_ptr<OffscreenContext> CreateWithSdl();
    static std::unique_ptr<OffscreenContext> CreateWithEgl();
    bool UsableVersion() const;

    const char* routeName = "";
    void* sdlWindow = nullptr;
    void* sdlContext = nullptr;
    void* eglDisplay = nullptr;
    void* eglContext = nullptr;
};

}  // namespace engine
