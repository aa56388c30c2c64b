#pragma once
// A curve of keyframes evaluated by cubic Hermite segments. Outside its keys it holds the
// first or last value (clamp wrap).

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes in value per second; an infinite tangent holds the value to the next key (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line, and an ease in and out with flat ends, between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Keys stay sorted by time; adding at the time of an existing key is refused (-1).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces a key (it may move in time); returns its new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keyframes; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keyframes.size()); }
    const Keyframe& operator[](int index) const { return keyframes.at(static_cast<std::size_t>(index)); }

    // Times of the first and last key (0 for an empty curve).
    float firstKeyTime() const { return keyframes.empty() ? 0.0f : keyframes.front().time; }
    float lastKeyTime() const { return keyframes.empty() ? 0.0f : keyframes.back().time; }

    // Sets a key's tangents to the slope through its neighbours (Catmull-Rom style).
    void SmoothTangents(int index);

private:
    void SortKeys();

    std::vector<Keyframe> keyframes;
};

}  // namespace engine
