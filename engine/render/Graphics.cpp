/*
 * Builds the draw data of a frame and hands it to the backend. A Render hook runs the simulations,
 * fills in settings and lights, then takes the cameras by depth: each has its items collected from
 * the registered drawables, sorted and drawn before the next one starts. Overlays come last. When
 * nothing is to be drawn, the camera part waits until CollectFrame or lastFrame asks for it.
 * Everything shares one GraphicsState, which holds bare pointers, so whatever registers itself
 * must be removed before it is destroyed.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
struct GraphicsState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
    bool backendDrawing = true;
    std::vector<Drawable*> drawables;
    std::vector<FrameSimulation*> simulations;
    std::vector<OverlaySource*> overlaySources;
    std::vector<Camera*> cameraOrder;
    FrameDraw frame;
    // The frame's cameras wait to be collected until a backend draws or someone asks.
    bool camerasPending = false;
    // Set while DrawCameras runs, so that CollectFrame called from a drawable does not start a
    // second collection inside the first.
    bool collecting = false;
    uint64_t collections = 0;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // An item registered twice would otherwise be collected or simulated twice a frame.
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

template <class T>
void RemoveAll(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The backend and the collection counter survive a reset. As the counter goes on rising, a cache
// that remembers an old pass number does not take a new pass for it.
void ResetState() {
    GraphicsState& state = State();
    state.drawables.clear();
    state.simulations.clear();
    state.overlaySources.clear();
    state.cameraOrder.clear();
    state.frame = FrameDraw{};
    state.backendDrawing = true;
    state.camerasPending = false;
    state.collecting = false;
}

void FillLights(FrameDraw& frame) {
    frame.lights.clear();
    for (const Light* light : Light::allLights()) {
        // Lights past the limit are dropped by their place in the list, not by distance or
        // brightness.
        if (static_cast<int>(frame.lights.size()) == Light::kMaxLights) {
            break;
        }
        const Transform& transform = light->transform();
        frame.lights.push_back({light->type(), transform.position(), transform.forward(),
                                light->color() * light->intensity(), light->range()});
    }
}

void FillEffects(CameraDraw& draw, const Camera& camera) {
    draw.effects.clear();
    for (const CameraEffect* effect : CameraEffect::allEffects()) {
        // Compares addresses, so an effect applies only to a camera on the very same object.
        if (&effect->gameObject() == &camera.gameObject()) {
            draw.effects.push_back(effect->Pass());
        }
    }
}

void FillCamera(CameraDraw& draw, Camera& camera) {
    draw.camera = &camera;
    draw.view = camera.worldToCameraMatrix();
    draw.projection = camera.projectionMatrix();
    draw.position = camera.transform().position();
    draw.pixelRect = camera.pixelRect();
    draw.clearFlags = camera.clearFlags();
    draw.backgroundColor = camera.backgroundColor();
    draw.items.clear();
    FillEffects(draw, camera);
}

// By depth, equal depths in the order the cameras came: an insertion sort, stable without a
// buffer (a frame allocates nothing) and quick for the few cameras there are.
void SortByDepth(std::vector<Camera*>& cameras) {
    for (size_t i = 1; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        size_t j = i;
        // The strict comparison keeps ties in place: depths 1, 0, 1 become 0, then the first 1,
        // then the second.
        for (; j > 0 && camera->depth() < cameras[j - 1]->depth(); --j) {
            cameras[j] = cameras[j - 1];
        }
        cameras[j] = camera;
    }
}

void DrawCameras(GraphicsState& state, bool drawing) {
    state.camerasPending = false;
    state.collecting = true;
    const uint64_t pass = ++state.collections;
    // Sorting a copy leaves the shared list in enable order, which Camera::main relies on.
    state.cameraOrder.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    SortByDepth(state.cameraOrder);
    FrameDraw& frame = state.frame;
    // Sized before the loop because each DrawList holds references into its CameraDraw, which
    // growing the vector could move.
    frame.cameras.resize(state.cameraOrder.size());
    for (size_t i = 0; i < state.cameraOrder.size(); ++i) {
        CameraDraw& draw = frame.cameras[i];
        FillCamera(draw, *state.cameraOrder[i]);
        DrawList list(draw, frame.frame, pass);
        // Index loop: collecting may not add drawables, but a throwing one must not stop the rest.
        for (size_t d = 0; d < state.drawables.size(); ++d) {
            try {
                state.drawables[d]->CollectDrawItems(list);
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception while collecting draw items: ") + error.what());
            }
        }
        DrawList::Sort(draw.items);
        // The camera is drawn before the next collects: dynamic geometry is rebuilt per camera.
        if (drawing) {
            state.backend->DrawCamera(frame, draw);
        }
    }
    state.collecting = false;
}

void CollectOverlays(GraphicsState& state) {
    FrameDraw& frame = state.frame;
    frame.overlays.clear();
    for (OverlaySource* source : state.overlaySources) {
        source->CollectOverlays(frame.overlays);
    }
    // std::sort may swap equal elements, so the collected position is noted first to settle ties
    // in order.
    for (size_t i = 0; i < frame.overlays.size(); ++i) {
        frame.overlays[i].sequence = static_cast<uint32_t>(i);
    }
    std::sort(frame.overlays.begin(), frame.overlays.end(), [](const OverlayDraw& a, const OverlayDraw& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}
}  // namespace

void Graphics::Activate() {
    // The initialiser of a local static runs once, which keeps repeated calls from adding the
    // hooks again.
    static const bool hooked = [] {
        Application::AddHook(FramePhase::Render, "Graphics", [] { Graphics::RenderFrame(); });
        Application::AddHook(FramePhase::Reset, "Graphics", [] { ResetState(); });
        return true;
    }();
    (void)hooked;
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    Activate();
    // The state's backend is never null, so the drawing can use it without a check. The old
    // backend is destroyed here; a reference taken from backend() must not be kept across this
    // call.
    State().backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

RenderBackend& Graphics::backend() { return *State().backend; }

void Graphics::SetBackendDrawing(bool value) { State().backendDrawing = value; }

bool Graphics::backendDrawing() { return State().backendDrawing; }

void Graphics::AddDrawable(Drawable* drawable) {
    Activate();
    AddOnce(State().drawables, drawable);
}

void Graphics::RemoveDrawable(Drawable* drawable) { RemoveAll(State().drawables, drawable); }

void Graphics::AddSimulation(FrameSimulation* simulation) {
    Activate();
    AddOnce(State().simulations, simulation);
}

void Graphics::RemoveSimulation(FrameSimulation* simulation) { RemoveAll(State().simulations, simulation); }

void Graphics::AddOverlaySource(OverlaySource* source) {
    Activate();
    AddOnce(State().overlaySources, source);
}

void Graphics::RemoveOverlaySource(OverlaySource* source) { RemoveAll(State().overlaySources, source); }

void Graphics::RenderFrame() {
    GraphicsState& state = State();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Simulations run before lights and cameras are read, so what they move shows in this same
    // frame. The index loop tolerates one that registers another, which then runs in this frame
    // too.
    for (size_t i = 0; i < state.simulations.size(); ++i) {
        state.simulations[i]->Simulate(scaled, unscaled);
    }
    FrameDraw& frame = state.frame;
    frame.frame = Time::frameCount();
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.fog = RenderSettings::Fog();
    frame.ambient = RenderSettings::ambientLight();
    FillLights(frame);
    const bool drawing = state.backendDrawing && state.backend->drawsPixels();
    if (drawing) {
        // At this point the settings and lights are new, but the cameras and overlays in the frame
        // are still those of the previous one.
        state.backend->BeginFrame(frame);
        DrawCameras(state, true);
    } else {
        // Only a mark is left. Cameras and items are read when someone asks, so they show the
        // scene as it is then, while lights, fog and overlays date from this call.
        state.camerasPending = true;
    }
    CollectOverlays(state);
    if (drawing) {
        state.backend->DrawOverlays(frame);
        state.backend->EndFrame(frame);
    }
}

void Graphics::CollectFrame() {
    GraphicsState& state = State();
    // Later calls for the same frame find the mark cleared and reuse what was collected.
    if (state.camerasPending && !state.collecting) {
        DrawCameras(state, false);
    }
}

// The reference is to the one shared frame, which the next RenderFrame overwrites; copy it to
// compare two frames.
const FrameDraw& Graphics::lastFrame() {
    CollectFrame();
    return State().frame;
}

bool Graphics::CaptureFrame(PixelBuffer& out) { return State().backend->ReadPixels(out); }

bool Graphics::SaveScreenshot(const std::filesystem::path& file) {
    PixelBuffer pixels;
    if (!CaptureFrame(pixels)) {
        Log::Error(backend().drawsPixels()
                       ? std::string("No screenshot: no whole frame was drawn")
                       : "No screenshot: the " + std::string(backend().name()) + " drawing backend keeps no pixels");
        return false;
    }
    if (!WritePNG(file, pixels.width, pixels.height, pixels.rgba)) {
        Log::Error("Could not write the screenshot " + file.string());
        return false;
    }
    return true;
}

// ---- DrawList -------------------------------------------------------------------------------

DrawList::DrawList(CameraDraw& camera, int64_t frame, uint64_t pass)
    : draw(camera), items(camera.items), frameNumber(frame), passNumber(pass) {
    // The camera pointer, view and projection are read here, so FillCamera has to come first.
    forward = camera.camera->transform().forward();
    // Frustum planes (Gribb and Hartmann) of the view-projection matrix, inward normals.
    const Matrix4x4 m = camera.projection * camera.view;
    // A point is inside when its clip x, y and z lie between -w and w. Row 3 plus row 0 yields w +
    // x, so clip x -3 with w 2 gives -1, outside the left plane. The planes are not normalised, as
    // only the sign is tested.
    const Vector4 r0 = m.GetRow(0);
    const Vector4 r1 = m.GetRow(1);
    const Vector4 r2 = m.GetRow(2);
    const Vector4 r3 = m.GetRow(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
}

bool DrawList::IsVisible(const Bounds& worldBounds) const {
    const Vector3& c = worldBounds.center;
    const Vector3& e = worldBounds.extents;
    for (const Vector4& p : planes) {
        // The box corner furthest along the plane's normal.
        const float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
        // Even the furthest corner is behind the plane when this is negative. For the plane x = 0
        // facing +x, a centre at -3 with extent 2 gives -1 and is rejected; extent 4 gives 1 and
        // passes. A box near a frustum corner can be outside yet behind no single plane; it counts
        // as visible and costs only an extra draw.
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

void DrawList::Add(DrawItem item, const Vector3& worldCenter) {
    // This is depth along forward, not straight-line distance, so items side by side at one depth
    // tie.
    item.distance = Vector3::Dot(worldCenter - draw.position, forward);
    item.sequence = static_cast<uint32_t>(items.size());
    items.push_back(item);
}

void DrawList::Sort(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderQueue != b.renderQueue) {
            return a.renderQueue < b.renderQueue;
        }
        if (a.sortingLayerValue != b.sortingLayerValue) {
            return a.sortingLayerValue < b.sortingLayerValue;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.distance != b.distance) {
            // Both queues are equal here, so testing one is enough. Distances 2 and 8 are drawn 2,
            // 8 up to GeometryLast, where near items can hide far ones early, and 8, 2 above it,
            // so that nearer ones blend over farther ones.
            return a.renderQueue <= RenderQueue::GeometryLast ? a.distance < b.distance : a.distance > b.distance;
        }
        // Without this last key, items that tie could change places between frames, since
        // std::sort is not stable.
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
