#pragma once
// The box that takes touches for an object, like a collider for the interface: a centre and
// size in the object's local units. A touch ray meets its front face; a box whose world x or
// y extent is 0, or that is turned edge-on to the ray, is never hit, while a z scale of 0
// leaves it touchable. Alpha plays no part.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class UIWidget;

class UIHitBox : public Behaviour {
public:
    // Enabled hit boxes on active objects, in the order they were enabled.
    static const std::vector<UIHitBox*>& all();

    const Vector3& center() const { return boxCenter; }
    void SetCenter(const Vector3& value) { boxCenter = value; }
    const Vector3& size() const { return boxSize; }
    void SetSize(const Vector3& value) { boxSize = value; }
    // Follows the widget on its object: its size and pivot (on unless the box was set by hand).
    bool autoResize() const { return followsWidget; }
    void SetAutoResize(bool value) { followsWidget = value; }
    // Sizes the box to the widget on the object now.
    void ResizeToWidget();

    // Where the ray meets the box's face: the distance along the ray, or false.
    bool Raycast(const Ray& ray, float& distance) const;
    // The box's centre in the world.
    Vector3 worldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 boxCenter;
    Vector3 boxSize{1.0f, 1.0f, 0.0f};
    bool followsWidget = true;
};

}  // namespace engine
