#pragma once
// A view of the scene. The camera looks along its transform's +z (left-handed world, y up).
// Screen points are pixels from the bottom-left corner of the screen; viewport points run
// 0..1 over the camera's rect; in both, z is the distance in front of the camera.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Math.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // the background colour (there is no sky box)
    SolidColor,  // the background colour
    Depth,       // keep what earlier cameras drew, clear depth only
    Nothing,
};

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in enable order) tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic() const { return isOrthographic; }
    void SetOrthographic(bool value) { isOrthographic = value; }
    // Vertical, in degrees.
    float fieldOfView() const { return fovDegrees; }
    void SetFieldOfView(float degrees) { fovDegrees = degrees; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthoSize; }
    void SetOrthographicSize(float value) { orthoSize = value; }
    float nearClipPlane() const { return nearPlane; }
    void SetNearClipPlane(float value) { nearPlane = value; }
    float farClipPlane() const { return farPlane; }
    void SetFarClipPlane(float value) { farPlane = value; }

    int cullingMask() const { return mask; }
    void SetCullingMask(int value) { mask = value; }
    // Cameras draw from lower depth to higher.
    float depth() const { return drawDepth; }
    void SetDepth(float value) { drawDepth = value; }
    CameraClearFlags clearFlags() const { return clear; }
    void SetClearFlags(CameraClearFlags value) { clear = value; }
    const Color& backgroundColor() const { return background; }
    void SetBackgroundColor(const Color& value) { background = value; }

    // The normalised viewport on the screen; (0, 0, 1, 1) is the whole screen.
    const Rect& rect() const { return viewportRect; }
    void SetRect(const Rect& value) { viewportRect = value; }
    // The viewport in screen pixels (rect clamped to the screen).
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // Width over height of the viewport unless set.
    float aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0.0f; }

    // World to OpenGL view space (looking down -z) and view space to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point; z of the point is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The point at a viewport position and depth in the camera's own axes (x right, y up, z forward).
    Vector3 ViewportToCameraLocal(const Vector3& viewport) const;

    bool isOrthographic = false;
    float fovDegrees = 60.0f;
    float orthoSize = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    int mask = LayerMask::Everything;
    float drawDepth = 0.0f;
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background{0.19f, 0.24f, 0.31f, 1.0f};
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    float aspectOverride = 0.0f;
};

}  // namespace engine
