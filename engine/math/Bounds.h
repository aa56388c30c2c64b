/*
 * Keeps a box as its centre and half its size, and works out the corners from these whenever a
 * test or a change needs them. Changes that take in points go through SetMinMax, which turns two
 * corners back into centre and half size. The tests compare one axis at a time, which is enough
 * because the box never turns.
 */
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    // Takes the full size, not the half: a size of 4 is stored as extents of 2.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // min must not exceed max on any axis: swapped corners give negative extents, and Contains
    // then fails for every point. Corners 2 and 6 give extents 2 and centre 4.
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows to take in point.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    // Two opposite corners are enough, as the rest of an axis-aligned box lies between them.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Grows the size by amount on each axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // Half the amount goes to each side, so 2 turns -1..1 into -2..2. A negative amount shrinks
    // the box.
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // Points on the faces are inside.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Boxes that only touch count as meeting: 0..1 and 1..2 share the face at 1.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    // The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // distance is where the ray enters the box; it is negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

// Cuts the ray with the pair of planes on each axis and keeps the stretch common to all three.
// Distances count in lengths of ray.direction, and distance is left untouched on a miss. For a box
// over 2..4 along the ray, a start at 0 gives 2 and a start at 3 gives -1.
inline bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float tMin = -Mathf::Infinity;
    float tMax = Mathf::Infinity;
    const Vector3 lo = min();
    const Vector3 hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: inside it or never.
            if (origin < lo[axis] || origin > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - origin) / direction;
        float t2 = (hi[axis] - origin) / direction;
        // A ray running towards the negative side meets the hi plane first, so the two are put in
        // order of entry and exit.
        if (t1 > t2) {
            const float swap = t1;
            t1 = t2;
            t2 = swap;
        }
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        // The ray has left one pair of planes before entering another, so it passes beside the
        // box. Equal values, a touch at an edge or corner, still count as a hit.
        if (tMin > tMax) {
            return false;
        }
    }
    // The whole stretch lies behind the ray's start.
    if (tMax < 0.0f) {
        return false;
    }
    distance = tMin;
    return true;
}

}  // namespace engine
