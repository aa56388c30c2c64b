#pragma once
// The drawing of a frame. In the frame loop's Render phase it advances particles and trails
// in game time, then for each camera in depth order collects the drawables' items, sorts
// them and hands them to the backend, then the screen overlays. The frame so built stays
// readable until the next one (the null backend's whole output). When the backend does not
// draw, the cameras' items are collected only once someone asks for them.

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Graphics {
public:
    // Joins the frame loop once; cameras, renderers and windows call it when first used.
    static void Activate();

    // nullptr puts the null backend back.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& backend();
    static bool drawsPixels() { return backend().drawsPixels(); }
    // While off the backend is skipped and items are still collected, so that a headless
    // run can draw only the frame it keeps.
    static void SetBackendDrawing(bool value);
    static bool backendDrawing();

    static void AddDrawable(Drawable* drawable);
    static void RemoveDrawable(Drawable* drawable);
    static void AddSimulation(FrameSimulation* simulation);
    static void RemoveSimulation(FrameSimulation* simulation);
    static void AddOverlaySource(OverlaySource* source);
    static void RemoveOverlaySource(OverlaySource* source);

    // The Render hook's work; tests may call it outside a frame too.
    static void RenderFrame();
    // Collects the last frame's camera items now if its drawing skipped them.
    static void CollectFrame();
    static const FrameDraw& lastFrame();

    // The last frame's pixels; false with the null backend.
    static bool CaptureFrame(PixelBuffer& out);
    // Writes the last frame as a PNG; false (with an error logged) when there are no pixels.
    static bool SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
