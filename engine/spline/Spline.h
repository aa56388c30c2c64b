#pragma once
// A smooth path through control points (centripetal Catmull-Rom, which neither loops nor
// overshoots between close points), read by the fraction 0..1 of its length.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Spline : public Component {
public:
    // A fixed point, in the spline object's local space.
    void Add(const Vector3& localPoint);
    // A live point: the transform's world position at each reading; a destroyed one is left out.
    void Add(Transform* point);
    // Every child of the spline's object, in sibling order, as live points.
    void AddChildren();
    void Clear();
    int pointCount() const { return static_cast<int>(points.size()); }

    // World position at a fraction of the length (clamped to 0..1): 0.5 is half way along.
    Vector3 Evaluate(float fraction) const;
    // Facing along the path (the direction of travel) at a fraction, with world up.
    Quaternion Rotation(float fraction) const;
    Vector3 Tangent(float fraction) const;
    // In world units.
    float Length() const;

private:
    struct Point {
        Vector3 local;
        Ref<Transform> live;
        bool isLive = false;
    };

    void Refresh() const;
    bool Changed() const;
    // Position at a curve parameter: segment index plus the fraction within it.
    Vector3 At(float parameter) const;
    float ParameterAt(float fraction) const;

    std::vector<Point> points;
    // Cached for the current pose of the points: world control points and cumulative lengths
    // at evenly spaced curve parameters.
    mutable std::vector<Vector3> world;
    mutable std::vector<float> lengths;
    mutable std::vector<uint64_t> seenVersions;
    mutable bool dirty = true;
};

}  // namespace engine
