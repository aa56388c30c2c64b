#pragma once
// The OpenGL 3.3 core backend. It needs a current context when made and while used. Each
// frame is drawn into a screen-sized target, which the window shows and screenshots read.

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class GLBackend final : public RenderBackend {
public:
    GLBackend();
    ~GLBackend() override;

    const char* name() const override { return "opengl"; }
    bool drawsPixels() const override { return true; }
    void BeginFrame(const FrameDraw& frame) override;
    void DrawCamera(const FrameDraw& frame, const CameraDraw& camera) override;
    void DrawOverlays(const FrameDraw& frame) override;
    void EndFrame(const FrameDraw& frame) override;
    void Present(int drawableWidth, int drawableHeight) override;
    bool ReadPixels(PixelBuffer& out) override;

    // The version text of the current context.
    static const char* ContextVersion();
    // The longest side of a frame target the current context's driver can hold.
    static int MaxFrameSide();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
