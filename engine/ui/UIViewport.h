#pragma once
// On a camera that shows part of the world inside an interface frame: each frame the camera's
// viewport is set to the screen rectangle between two interface points, and its orthographic
// size is fullSize times the part of the screen's height the frame takes (fullSize is the
// size at full height; with no frame points the camera keeps the whole screen).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Transform;

class UIViewport : public Behaviour {
public:
    // The interface camera the frame points are seen through.
    Camera* sourceCamera() const { return source.Get(); }
    void SetSourceCamera(Camera* camera) { source = camera; }
    void SetFrame(Transform* topLeftPoint, Transform* bottomRightPoint);

    float fullSize() const { return size; }
    void SetFullSize(float value);

    Camera* camera() const;
    // Sets the camera's viewport and size now (done every LateUpdate).
    void UpdateViewport();

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Camera> source;
    Ref<Transform> topLeft;
    Ref<Transform> bottomRight;
    float size = 1.0f;
};

}  // namespace engine
