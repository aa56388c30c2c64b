#pragma once
// The drawing backends: OpenGL, and the null one (headless runs and tests), which draws
// nothing. Both receive the same FrameDraw, which Graphics keeps for tests to read.

#include <cstdint>
#include <vector>

namespace engine {

struct FrameDraw;
struct CameraDraw;

// RGBA, rows bottom-up.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // True when frames become pixels that can be read back.
    virtual bool drawsPixels() const = 0;
    virtual void BeginFrame(const FrameDraw& frame) {}
    virtual void DrawCamera(const FrameDraw& frame, const CameraDraw& camera) {}
    virtual void DrawOverlays(const FrameDraw& frame) {}
    virtual void EndFrame(const FrameDraw& frame) {}
    // Shows the last frame in the window's drawable (a window backend only).
    virtual void Present(int drawableWidth, int drawableHeight) {}
    // The last frame; false when the backend keeps no pixels.
    virtual bool ReadPixels(PixelBuffer& out) { return false; }
};

class NullBackend final : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    bool drawsPixels() const override { return false; }
};

}  // namespace engine
