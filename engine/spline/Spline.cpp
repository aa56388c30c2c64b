/*
 * Keeps control points and turns a fraction of the path's length into a position, tangent or
 * rotation. The public readers first bring the cached world points and cumulative lengths up to
 * date through Refresh; ParameterAt then looks the fraction up in the length table, and At
 * evaluates the curve there. Both helpers take the caches as they stand, so Refresh must come
 * first.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Enough samples that the length of a smooth path is right to a fraction of a per cent.
constexpr int kSamplesPerSegment = 16;
// Keeps knots apart when two control points coincide.
constexpr float kMinKnotStep = 1e-4f;
// Recorded as the version of a live point whose transform is gone, so its loss causes one rebuild
// and not one at each reading.
constexpr uint64_t kDeadPoint = ~uint64_t{0};

// Points 4 units apart get a step of 2; coincident ones get the minimum, as a zero step would make
// Blend divide by zero.
float KnotStep(const Vector3& a, const Vector3& b) { return std::max(std::sqrt(Vector3::Distance(a, b)), kMinKnotStep); }

Vector3 Blend(const Vector3& a, float ta, const Vector3& b, float tb, float t) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's pyramid), s in [0, 1].
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float s) {
    // With distances 1, 4 and 1 the knots are 0, 1, 3 and 4, and s = 0.5 gives t = 2. At s = 0 and
    // s = 1 the blends come down to p1 and p2, so the path passes through its points.
    const float t0 = 0.0f;
    const float t1 = t0 + KnotStep(p0, p1);
    const float t2 = t1 + KnotStep(p1, p2);
    const float t3 = t2 + KnotStep(p2, p3);
    const float t = t1 + (t2 - t1) * s;
    const Vector3 a1 = Blend(p0, t0, p1, t1, t);
    const Vector3 a2 = Blend(p1, t1, p2, t2, t);
    const Vector3 a3 = Blend(p2, t2, p3, t3, t);
    const Vector3 b1 = Blend(a1, t0, a2, t2, t);
    const Vector3 b2 = Blend(a2, t1, a3, t3, t);
    return Blend(b1, t1, b2, t2, t);
}

}  // namespace

void Spline::Add(const Vector3& localPoint) {
    points.push_back(Point{localPoint, {}, false});
    dirty = true;
}

void Spline::Add(Transform* point) {
    if (point) {
        points.push_back(Point{Vector3(), point, true});
        dirty = true;
    }
}

void Spline::AddChildren() {
    for (Transform* child : transform().Children()) {
        Add(child);
    }
}

void Spline::Clear() {
    points.clear();
    // Changed compares counts and versions only, so replacing fixed points by as many others would
    // escape it without this flag.
    dirty = true;
}

bool Spline::Changed() const {
    // Entry 0 is the spline's own transform, which carries the fixed points; entry i + 1 belongs
    // to point i.
    if (seenVersions.size() != points.size() + 1 || seenVersions[0] != transform().version()) {
        return true;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Transform* live = points[i].live.Get();
        const uint64_t version = points[i].isLive ? (live ? live->version() : kDeadPoint) : 0;
        if (seenVersions[i + 1] != version) {
            return true;
        }
    }
    return false;
}

void Spline::Refresh() const {
    if (!dirty && !Changed()) {
        return;
    }
    dirty = false;
    seenVersions.assign(1, transform().version());
    world.clear();
    for (const Point& point : points) {
        const Transform* live = point.live.Get();
        seenVersions.push_back(point.isLive ? (live ? live->version() : kDeadPoint) : 0);
        if (!point.isLive) {
            world.push_back(transform().TransformPoint(point.local));
        } else if (live) {
            world.push_back(live->position());
        }
    }
    // The table holds at least this zero, so lengths.back() is valid even without points. Three
    // points give 2 segments and 33 entries, entry i standing for parameter i / 16.
    lengths.assign(1, 0.0f);
    const int segments = static_cast<int>(world.size()) - 1;
    Vector3 previous = At(0.0f);
    for (int i = 1; i <= segments * kSamplesPerSegment; ++i) {
        const Vector3 next = At(static_cast<float>(i) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + Vector3::Distance(previous, next));
        previous = next;
    }
}

Vector3 Spline::At(float parameter) const {
    const int count = static_cast<int>(world.size());
    if (count == 0) {
        return transform().position();
    }
    if (count == 1) {
        return world[0];
    }
    const int segments = count - 1;
    parameter = std::clamp(parameter, 0.0f, static_cast<float>(segments));
    // At the very end the whole part equals the segment count, so it is held to the last segment:
    // with three points, parameter 2 becomes segment 1 at s = 1.
    const int i = std::min(static_cast<int>(parameter), segments - 1);
    const Vector3& p1 = world[i];
    const Vector3& p2 = world[i + 1];
    // Beyond the ends, mirrored points keep the path heading straight out of them.
    const Vector3 p0 = i > 0 ? world[i - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = i + 2 < count ? world[i + 2] : p2 * 2.0f - p1;
    return CatmullRom(p0, p1, p2, p3, parameter - static_cast<float>(i));
}

float Spline::ParameterAt(float fraction) const {
    const float total = lengths.back();
    const int segments = std::max(static_cast<int>(world.size()) - 1, 0);
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (total <= 0.0f) {
        return fraction * static_cast<float>(segments);
    }
    const float target = fraction * total;
    // Entry 0 is 0 and the target is above or equal to it, so high is at least 1. If the target is
    // 5 and entries 10 and 11 hold 4 and 6, the result is 10.5 / 16, about 0.656.
    const auto upper = std::upper_bound(lengths.begin(), lengths.end(), target);
    if (upper == lengths.end()) {
        return static_cast<float>(segments);
    }
    const size_t high = static_cast<size_t>(upper - lengths.begin());
    const size_t low = high - 1;
    const float span = lengths[high] - lengths[low];
    const float within = span > 0.0f ? (target - lengths[low]) / span : 0.0f;
    return (static_cast<float>(low) + within) / kSamplesPerSegment;
}

Vector3 Spline::Evaluate(float fraction) const {
    Refresh();
    return At(ParameterAt(fraction));
}

Vector3 Spline::Tangent(float fraction) const {
    Refresh();
    const float segments = static_cast<float>(std::max(static_cast<int>(world.size()) - 1, 0));
    const float parameter = ParameterAt(fraction);
    // A quarter of a sample to each side, 1/64 of a segment; at the ends the clamps leave a
    // one-sided difference.
    const float step = 0.25f / kSamplesPerSegment;
    const Vector3 ahead = At(std::min(parameter + step, segments));
    const Vector3 behind = At(std::max(parameter - step, 0.0f));
    return (ahead - behind).normalized();
}

Quaternion Spline::Rotation(float fraction) const {
    const Vector3 tangent = Tangent(fraction);
    // Fewer than two points, or coinciding ones, give no direction to look along.
    if (tangent.sqrMagnitude() == 0.0f) {
        return transform().rotation();
    }
    return Quaternion::LookRotation(tangent);
}

float Spline::Length() const {
    Refresh();
    return lengths.back();
}

}  // namespace engine
