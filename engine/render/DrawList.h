#pragma once
// What a frame draws, as the backends receive it and tests read it: per camera, the items in
// drawing order; then the screen overlays. Items sort by render queue, then sorting layer,
// then order in layer, then distance (near first up to GeometryLast, far first above it),
// then the order they were added.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Mesh;
class Material;
class Texture2D;
class Object;

struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model = Matrix4x4::identity();
    // In place of the material's _MainTex (sprites, widgets); none keeps the material's.
    const Texture2D* mainTexture = nullptr;
    // Multiplies the material's colour.
    Color tint = Color::white();
    // Bone matrices (bone to world × bind pose); when set they replace model.
    const Matrix4x4* skinMatrices = nullptr;
    int skinMatrixCount = 0;
    // The renderer or widget that added the item.
    const Object* source = nullptr;

    int renderQueue = 2000;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    // Along the camera's forward, from the camera to the item's centre.
    float distance = 0.0f;
    uint32_t sequence = 0;
};

// The parameters of a full-screen pass of a camera effect.
enum class EffectKind { Grayscale, RadialBlur, Fisheye, ColorFlash };
struct EffectPass {
    EffectKind kind = EffectKind::Grayscale;
    float amount = 1.0f;         // grey scale: blend; radial blur: sample distance
    float strength = 0.0f;       // radial blur: sample strength
    Vector2 strengthXY;          // fisheye
    Vector2 center{0.5f, 0.5f};  // radial blur, in viewport space
    Color color = Color::clear();
    const Object* source = nullptr;
};

struct CameraDraw {
    const Camera* camera = nullptr;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    std::vector<DrawItem> items;
    std::vector<EffectPass> effects;
};

struct LightDraw {
    LightType type = LightType::Directional;
    Vector3 position;
    Vector3 direction;  // where the light travels
    Color color;        // colour × intensity
    float range = 0.0f;
};

// A picture or colour on the screen, in pixels; higher order draws on top.
struct OverlayDraw {
    const Texture2D* texture = nullptr;  // none: a plain colour
    Color color = Color::white();
    Rect pixels;
    float order = 0.0f;
    const Object* source = nullptr;
    uint32_t sequence = 0;
};

struct FrameDraw {
    int64_t frame = 0;
    int width = 0;
    int height = 0;
    std::vector<CameraDraw> cameras;  // in drawing order (depth)
    std::vector<LightDraw> lights;
    FogSettings fog;
    Color ambient;
    std::vector<OverlayDraw> overlays;  // in drawing order

    const CameraDraw* For(const Camera* camera) const {
        for (const CameraDraw& draw : cameras) {
            if (draw.camera == camera) {
                return &draw;
            }
        }
        return nullptr;
    }
};

// Collects one camera's items for a frame. Renderers and widgets add to it.
class DrawList {
public:
    // frame: the frame being drawn; pass: counts collections, so caches can build once a pass.
    DrawList(CameraDraw& camera, int64_t frame, uint64_t pass);

    const Camera& camera() const { return *draw.camera; }
    int64_t frame() const { return frameNumber; }
    uint64_t pass() const { return passNumber; }
    const CameraDraw& cameraDraw() const { return draw; }
    // False when the box lies wholly outside the camera's view.
    bool IsVisible(const Bounds& worldBounds) const;
    // Fills the distance from the item's world centre and the sequence.
    void Add(DrawItem item, const Vector3& worldCenter);

    static void Sort(std::vector<DrawItem>& items);

private:
    const CameraDraw& draw;
    std::vector<DrawItem>& items;
    Vector3 forward;
    Vector4 planes[6];
    int64_t frameNumber;
    uint64_t passNumber;
};

// Anything that adds items to cameras' draw lists: renderers, and later the interface's widgets.
class Drawable {
public:
    virtual ~Drawable() = default;
    // Called once for every camera that draws this frame.
    virtual void CollectDrawItems(DrawList& list) = 0;
};

// Work that advances with drawing, once a frame before the cameras draw (particles, trails).
class FrameSimulation {
public:
    virtual ~FrameSimulation() = default;
    virtual void Simulate(float scaledSeconds, float unscaledSeconds) = 0;
};

// Screen overlays add their picture to the frame.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void CollectOverlays(std::vector<OverlayDraw>& overlays) = 0;
};

}  // namespace engine
