/*
 * Tests shots and spheres against capsules that follow bones. A collider asks its nodes in list
 * order and stops at the first that answers true, which need not be the one nearest the shooter.
 * Each node turns its local segment into world space and compares a squared distance with a
 * squared reach, so a mere touch is a miss. The thick shot test works on a world capsule kept for
 * the frame, while the thin and sphere tests read the bone anew at each call.
 */
#include "game/core/framework/FastCollider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Matrix4x4.h"
#include "game/core/framework/MathEx.h"

namespace holdout {

using engine::Transform;
using engine::Vector3;

namespace {

// rotation × (point ⊙ world scale) + position, read from the bone's cached world matrix (the
// same wherever the bones' scales are not skewed by a turned parent).
Vector3 ToWorld(const Transform& bone, const Vector3& point) { return bone.localToWorldMatrix().MultiplyPoint3x4(point); }

// Slides a point along the line from the shot's start towards it by pull; a point nearer the
// start than that stays at the start, never behind the shooter.
Vector3 PulledBack(const Vector3& lineStart, const Vector3& point, float pull) {
    const Vector3 along = point - lineStart;
    const float length = along.magnitude();
    // Also catches a zero length, which would otherwise be divided by below.
    if (length <= pull) {
        return lineStart;
    }
    // With the point 10 away and a pull of 1, the factor is 0.9 and the result lies 9 from the
    // start.
    return lineStart + along * (1.0f - pull / length);
}

}  // namespace

void FastColliderNode::Init(std::string nodeName, Transform* bone) {
    name = std::move(nodeName);
    transform = bone;
    firstPt = {1.0f, 0.0f, 0.0f};
    lastPt = {-1.0f, 0.0f, 0.0f};
    radius = 0.5f;
}

Vector3 FastColliderNode::GetWorldFirstPt() const { return transform ? ToWorld(*transform, firstPt) : firstPt; }

Vector3 FastColliderNode::GetWorldLastPt() const { return transform ? ToWorld(*transform, lastPt) : lastPt; }

Vector3 FastColliderNode::GetWorldCenter() const {
    // Halving in the local frame gives the same point as halving between the world ends, with one
    // transform instead of two.
    const Vector3 middle = firstPt + (lastPt - firstPt) * 0.5f;
    return transform ? ToWorld(*transform, middle) : middle;
}

float FastColliderNode::GetWorldRadius() const { return transform ? radius * transform->lossyScale().x : radius; }

bool FastColliderNode::IsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float thickness,
                                              Vector3& intersectPt, Vector3& ptCollider) {
    const int64_t frame = engine::Time::frameCount();
    // A bone moved after the first thick test of a frame is not seen by this test until the next
    // frame.
    if (curFrame != frame) {
        if (const Transform* bone = transform.Get()) {
            const engine::Matrix4x4& toWorld = bone->localToWorldMatrix();
            wFirstPt = toWorld.MultiplyPoint3x4(firstPt);
            wLastPt = toWorld.MultiplyPoint3x4(lastPt);
            wRadius = radius * bone->lossyScale().x;
        } else {
            // With the bone gone, the local values serve as world ones.
            wFirstPt = firstPt;
            wLastPt = lastPt;
            wRadius = radius;
        }
        curFrame = frame;
    }
    const float sqrDistance =
        MathEx::SqrDistanceSegmentToSegment(lineStart, lineEnd, wFirstPt, wLastPt, intersectPt, ptCollider);
    const float reach = wRadius + thickness;
    // Written as a negated less-than so that a distance that is not a number counts as a miss.
    if (!(sqrDistance < reach * reach)) {
        return false;
    }
    int place = 0;
    // Only the node's own radius counts here: with radius 0.5 and thickness 0.1, a start 0.55 from
    // the segment is not inside and goes on to the pull-back.
    if (MathEx::SqrDistancePointToSegment(lineStart, wFirstPt, wLastPt, place) < wRadius * wRadius) {
        // A shot from inside the capsule strikes where it starts.
        intersectPt = lineStart;
        ptCollider = lineStart;
        return true;
    }
    // The closest point can lie inside the capsule; two radii, 1.0 for a radius of 0.5, bring it
    // back towards the shooter.
    intersectPt = PulledBack(lineStart, intersectPt, 2.0f * wRadius);
    ptCollider = PulledBack(lineStart, ptCollider, 2.0f * wRadius);
    return true;
}

bool FastColliderNode::IsLineSegmentIntersect(const Vector3& lineStart, const Vector3& lineEnd,
                                              Vector3& intersectPt) const {
    const float worldRadius = GetWorldRadius();
    Vector3 onNode;
    const float sqrDistance = MathEx::SqrDistanceSegmentToSegment(lineStart, lineEnd, GetWorldFirstPt(),
                                                                  GetWorldLastPt(), intersectPt, onNode);
    return sqrDistance < worldRadius * worldRadius;
}

bool FastColliderNode::IsSphereOverlapped(const Vector3& origin, float sphereRadius) const {
    const float reach = GetWorldRadius() + sphereRadius;
    int place = 0;
    return MathEx::SqrDistancePointToSegment(origin, GetWorldFirstPt(), GetWorldLastPt(), place) < reach * reach;
}

bool FastCollider::IsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                          Vector3& intersectPt, Vector3& ptCollider) {
    // Cleared before the active check, so that an inactive collider leaves no old points with the
    // caller.
    intersectPt = Vector3::zero();
    ptCollider = Vector3::zero();
    if (!isActive) {
        return false;
    }
    const float thickness = isWall ? 0.0f : radius;
    // The nodes are taken by mutable reference because the test stores the frame's world capsule
    // in them.
    for (FastColliderNode& node : colliderNodes) {
        if (node.IsCylindricalIntersect(lineStart, lineEnd, thickness, intersectPt, ptCollider)) {
            return true;
        }
    }
    return false;
}

bool FastCollider::IsLineSegmentIntersect(const Vector3& lineStart, const Vector3& lineEnd, Vector3& intersectPt) {
    if (isActive) {
        for (const FastColliderNode& node : colliderNodes) {
            if (node.IsLineSegmentIntersect(lineStart, lineEnd, intersectPt)) {
                return true;
            }
        }
    }
    // A node writes its closest point even when it misses, so the point is cleared again here.
    intersectPt = Vector3::zero();
    return false;
}

bool FastCollider::IsSphereOverlapped(const Vector3& origin, float radius) {
    if (!isActive) {
        return false;
    }
    for (const FastColliderNode& node : colliderNodes) {
        if (node.IsSphereOverlapped(origin, radius)) {
            return true;
        }
    }
    return false;
}

}  // namespace holdout
