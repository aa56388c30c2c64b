#pragma once
// The game's geometry helpers beyond the engine's vector maths. The segment distances answer
// squared values so that callers compare them with squared radii without a square root.

#include "engine/math/Vector3.h"

namespace holdout {

class MathEx {
public:
    static constexpr float SMALL_NUM = 0.000001f;

    // Where on a segment the nearest place to a point lies.
    enum ClosestPlace : int { kAtFirst = 1, kAtSecond = 2, kBetween = 4 };

    // The squared distance from point to the segment lineP1-lineP2; closestPoint tells whether
    // the nearest place is lineP1 (1), lineP2 (2) or between them (4). A segment of no length
    // answers 1.
    static float SqrDistancePointToSegment(const engine::Vector3& point, const engine::Vector3& lineP1,
                                           const engine::Vector3& lineP2, int& closestPoint);

    // The squared distance between two segments, with the nearest point of each.
    static float SqrDistanceSegmentToSegment(const engine::Vector3& start1, const engine::Vector3& end1,
                                             const engine::Vector3& start2, const engine::Vector3& end2,
                                             engine::Vector3& closestPt1, engine::Vector3& closestPt2);
};

}  // namespace holdout
