/*
 * Finds how near a point is to a segment, and two segments to each other, by projecting onto the
 * segments' direction vectors and holding the results within their ends. Both functions work only
 * on their arguments and fill their out parameters on every path.
 */
#include "game/core/framework/MathEx.h"

#include <algorithm>
#include <cmath>

namespace holdout {

using engine::Vector3;

float MathEx::SqrDistancePointToSegment(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2,
                                        int& closestPoint) {
    const Vector3 v = lineP2 - lineP1;
    const float c1 = Vector3::Dot(point - lineP1, v);
    // A segment of no length gives c1 = 0 and ends here, so the division by c2 below never meets a
    // zero.
    if (c1 <= 0.0f) {
        closestPoint = kAtFirst;
        return (point - lineP1).sqrMagnitude();
    }
    const float c2 = Vector3::Dot(v, v);
    if (c1 >= c2) {
        closestPoint = kAtSecond;
        return (point - lineP2).sqrMagnitude();
    }
    closestPoint = kBetween;
    // With lineP1 (0,0,0), lineP2 (4,0,0) and point (1,2,0), c1 is 4 and c2 is 16: the nearest
    // place is a quarter along, (1,0,0), and the answer is 4.
    return (point - (lineP1 + v * (c1 / c2))).sqrMagnitude();
}

float MathEx::SqrDistanceSegmentToSegment(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                          const Vector3& end2, Vector3& closestPt1, Vector3& closestPt2) {
    const Vector3 u = end1 - start1;
    const Vector3 v = end2 - start2;
    const Vector3 w = start1 - start2;
    const float a = Vector3::Dot(u, u);
    const float b = Vector3::Dot(u, v);
    const float c = Vector3::Dot(v, v);
    const float d = Vector3::Dot(u, w);
    const float e = Vector3::Dot(v, w);
    // A segment of almost no length (a sphere's node) is its start: the general solution below
    // loses every digit to cancellation against it.
    if (c < SMALL_NUM) {
        const float sc = a < SMALL_NUM ? 0.0f : std::clamp(-d / a, 0.0f, 1.0f);
        closestPt1 = start1 + u * sc;
        closestPt2 = start2;
        return (closestPt1 - closestPt2).sqrMagnitude();
    }
    if (a < SMALL_NUM) {
        const float tc = std::clamp(e / c, 0.0f, 1.0f);
        closestPt1 = start1;
        closestPt2 = start2 + v * tc;
        return (closestPt1 - closestPt2).sqrMagnitude();
    }
    const float det = a * c - b * b;
    float sN = 0.0f;
    float sD = det;
    float tN = 0.0f;
    float tD = det;
    // Nearly parallel segments have no single nearest pair, so s starts at 0 and t follows from
    // it. sD becomes 1 so that a later sN = sD still means the far end.
    if (det < SMALL_NUM) {
        sN = 0.0f;
        sD = 1.0f;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        if (sN < 0.0f) {
            sN = 0.0f;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // Holding t at an end moves the best s, so s is solved again for that end and clamped. For
    // (0,0,0)-(4,0,0) and (2,3,0)-(2,5,0), tN is -96, so t = 0, s = 8/16 and the answer is 9.
    if (tN < 0.0f) {
        tN = 0.0f;
        if (-d < 0.0f) {
            sN = 0.0f;
        } else if (-d > a) {
            sN = sD;
        } else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-d + b < 0.0f) {
            sN = 0.0f;
        } else if (-d + b > a) {
            sN = sD;
        } else {
            sN = -d + b;
            sD = a;
        }
    }
    const float sc = std::abs(sN) < SMALL_NUM ? 0.0f : sN / sD;
    const float tc = std::abs(tN) < SMALL_NUM ? 0.0f : tN / tD;
    closestPt1 = start1 + u * sc;
    closestPt2 = start2 + v * tc;
    return (w + u * sc - v * tc).sqrMagnitude();
}

}  // namespace holdout
