/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling a camera appends it to one shared list, which the main camera lookup and the frame's
 * drawing read; disabling takes it out. World points reach the screen by way of the viewport, and
 * screen points come back along the same path. The conversions work from the transform, field of
 * view and size rather than by inverting the matrices, so a change to the projection has to be
 * made in both places.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() {
    Application::AddHook(FramePhase::Reset, "Camera", [] { Enabled().clear(); });
    Graphics::Activate();
    auto& cameras = Enabled();
    // A second enable without a disable keeps the camera's place in the list and stops it from
    // being drawn twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Rect Camera::pixelRect() const {
    // The edges are clamped, not the size: a rect from x -0.5 to 0.5 becomes 0 to 0.5, which is
    // pixels 0 to 400 on a screen 800 wide.
    const float x0 = Mathf::Clamp01(viewportRect.xMin());
    const float y0 = Mathf::Clamp01(viewportRect.yMin());
    const float x1 = Mathf::Clamp01(viewportRect.xMax());
    const float y1 = Mathf::Clamp01(viewportRect.yMax());
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    if (aspectOverride > 0.0f) {
        return aspectOverride;
    }
    const Rect pixels = pixelRect();
    // An empty viewport gives 1, which avoids a division by zero here.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::CameraView(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float ratio = aspect();
    if (isOrthographic) {
        return Matrix4x4::Ortho(-orthoSize * ratio, orthoSize * ratio, -orthoSize, orthoSize, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(fovDegrees, ratio, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // In the camera's own axes the depth is simply z.
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    const float ratio = aspect();
    float halfHeight = orthoSize;
    if (!isOrthographic) {
        // The visible half height grows with depth: 60 degrees at depth 10 gives about 5.77, so a
        // point 5.77 up lands on viewport y 1. Behind the camera it turns negative and mirrors x
        // and y, so callers must check the sign of z.
        halfHeight = local.z * std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    }
    // At the camera's own depth the perspective height is zero and the divisions below would give
    // infinity or NaN; the centre stands in, with the depth kept.
    if (std::fabs(halfHeight) < 1e-12f) {
        return {0.5f, 0.5f, local.z};
    }
    const float ndcX = local.x / (halfHeight * ratio);
    const float ndcY = local.y / halfHeight;
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToCameraLocal(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    // Undoes WorldToViewportPoint, with z as the depth. In perspective, depth 0 maps every
    // viewport position to the camera's own position.
    const float halfHeight =
        isOrthographic ? orthoSize : viewport.z * std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    return {ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return transform().position() + transform().rotation() * ViewportToCameraLocal(viewport);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    const float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane});
    if (isOrthographic) {
        return Ray(nearPoint, transform().forward());
    }
    // Perspective rays spread out from the camera's position, while orthographic ones all run
    // along forward.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
