/*
 * Keeps a curve as keyframes in time order and reads values between them by cubic Hermite
 * interpolation. The constructor and SetKeys sort what they are given, while AddKey finds the
 * right place for a new key, so the binary searches in Evaluate and AddKey can rely on the order.
 * Evaluate clamps outside the keys, then hands the two keys around the time to HermiteSegment.
 * Code that changes key times must keep them ascending.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
float HermiteSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    // An infinite tangent would turn the sum below into infinity or NaN, so one on either side of
    // the segment makes it hold its first value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only h00 is 1 and at t = 1 only h01 is 1, so the curve meets both keys. Tangents
    // are slopes over time; the factor span converts them to the 0 to 1 range of t.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // Tangents left at 0 make the flat ends. From 0 to 10, a quarter of the way gives h01 =
    // 0.15625, so 1.5625 instead of the linear 2.5.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison below and would run the search past the last key.
    if (std::isnan(time) || time <= keyframes.front().time) {
        return keyframes.front().value;
    }
    if (time >= keyframes.back().time) {
        return keyframes.back().value;
    }
    // The first key strictly after the time ends the segment.
    const auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // The clamps above leave a time strictly between the first and last key, so next is neither
    // begin nor end and next - 1 exists.
    return HermiteSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keyframes.begin(), keyframes.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keyframes.end() && at->time == key.time) {
        return -1;
    }
    // Taken before the insert, which may invalidate the iterator. With keys at 0, 1 and 2, a new
    // key at 1.5 gets index 2.
    const auto index = at - keyframes.begin();
    keyframes.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    // A bad index throws here, before anything has changed. Removing first also lets a key keep
    // its time without colliding with itself.
    RemoveKey(index);
    const int placed = AddKey(key);
    if (placed < 0) {
        // Another key holds that time: the moved key replaces it.
        for (size_t i = 0; i < keyframes.size(); ++i) {
            if (keyframes[i].time == key.time) {
                keyframes[i] = key;
                return static_cast<int>(i);
            }
        }
    }
    return placed;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        throw std::out_of_range("AnimationCurve key index out of range");
    }
    keyframes.erase(keyframes.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keyframes = std::move(keys);
    SortKeys();
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) {
        throw std::out_of_range("AnimationCurve key index out of range");
    }
    const size_t i = static_cast<size_t>(index);
    // An end key stands in for its missing neighbour, which makes the slope one-sided; a lone key
    // has span 0 and gets slope 0. Keys (0, 0), (1, 4), (2, 2) give the middle one (2 - 0) / 2 =
    // 1.
    const Keyframe& before = keyframes[i == 0 ? i : i - 1];
    const Keyframe& after = keyframes[i + 1 == keyframes.size() ? i : i + 1];
    const float span = after.time - before.time;
    const float slope = span > 0.0f ? (after.value - before.value) / span : 0.0f;
    keyframes[i].inTangent = slope;
    keyframes[i].outTangent = slope;
}

void AnimationCurve::SortKeys() {
    std::stable_sort(keyframes.begin(), keyframes.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
