/*
 * Fits a camera's viewport and orthographic size to a frame, again in every LateUpdate, so a
 * moving frame or a resized screen is followed.
 */
#include "engine/ui/UIViewport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

void UIViewport::SetFrame(Transform* topLeftPoint, Transform* bottomRightPoint) {
    topLeft = topLeftPoint;
    bottomRight = bottomRightPoint;
}

void UIViewport::SetFullSize(float value) {
    size = value;
    UpdateViewport();
}

Camera* UIViewport::camera() const { return GetComponent<Camera>(); }

void UIViewport::UpdateViewport() {
    Camera* view = camera();
    if (!view) {
        return;
    }
    float heightPart = 1.0f;
    if (source && topLeft && bottomRight) {
        const Vector3 a = source->WorldToScreenPoint(topLeft->position());
        const Vector3 b = source->WorldToScreenPoint(bottomRight->position());
        const float w = static_cast<float>(std::max(1, Screen::width()));
        const float h = static_cast<float>(std::max(1, Screen::height()));
        // The points may come in either order, and the part outside the screen is cut off. On a
        // screen 720 high, y 180 and 540 give 0.25..0.75, so a full size of 5 becomes 2.5.
        const Rect frame = Rect::MinMaxRect(std::clamp(std::min(a.x, b.x) / w, 0.0f, 1.0f), std::clamp(std::min(a.y, b.y) / h, 0.0f, 1.0f),
                                            std::clamp(std::max(a.x, b.x) / w, 0.0f, 1.0f), std::clamp(std::max(a.y, b.y) / h, 0.0f, 1.0f));
        view->SetRect(frame);
        heightPart = frame.height;
    }
    view->SetOrthographicSize(size * heightPart);
}

void UIViewport::Start() {
    // Without a frame the camera's own size becomes the full size, so the update below does not
    // replace it with the default.
    if (const Camera* view = camera(); view && !topLeft) {
        size = view->orthographicSize();
    }
    UpdateViewport();
}

void UIViewport::LateUpdate() { UpdateViewport(); }

}  // namespace engine
