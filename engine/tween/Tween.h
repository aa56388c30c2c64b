#pragma once
// Code-driven tweens: a value of a target moves to an end value over a duration with an
// easing. Tweens advance in the frame's tween phase, after routines; the service outlives
// scene loads, and a tween whose target is destroyed dies silently.
//
// A new tween of the same property of the same target replaces (kills) the running one.
// Complete() sets the end value, runs the update callback once, then the completion
// callback; Kill() runs neither. An exception in a tween's callback (or getter or setter)
// is logged and kills that tween.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
struct TweenState;

// A handle to one tween; copies share it. An empty handle is inactive and ignores calls.
class Tween {
public:
    Tween() = default;

    // Neither completed nor killed (also while it waits for its delay).
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // Stop where it stands, without callbacks.
    void Kill();
    // End value, update callback once, then completion callback.
    void Complete();

    // Settings may be changed at any time, the time scale every frame.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Unscaled tweens run on unscaled frame time, so they go on at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // A factor on this tween's own time.
    Tween& SetTimeScale(float scale);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    float duration() const;
    // Seconds of its own time since its delay ended.
    float elapsed() const;

    bool operator==(const Tween& other) const { return state == other.state; }

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenState> s) : state(std::move(s)) {}
    std::shared_ptr<TweenState> state;
};

// What a tween drives: it reads its start when it begins (after its delay) and writes the
// value for an eased progress.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin() = 0;
    virtual void Apply(float easedProgress) = 0;
    // Lets go of what it holds when its tween ends and the track is kept for another.
    virtual void Clear() {}
};

namespace tweendetail {
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> g, std::function<void(T)> s, T end)
        : getter(std::move(g)), setter(std::move(s)), to(end) {}
    void Begin() override { from = getter(); }
    void Apply(float easedProgress) override { setter(Interpolate(from, to, easedProgress)); }
    void Clear() override {
        getter = nullptr;
        setter = nullptr;
    }
    void Reset(std::function<T()> g, std::function<void(T)> s, T end) {
        getter = std::move(g);
        setter = std::move(s);
        from = T{};
        to = end;
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to;
};
}  // namespace tweendetail

class Tweens {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    // Transform tweens; Move and LocalMove share the property "position", the rotations
    // "rotation". Rotations interpolate Euler angles: (0, 0, 0) to (0, 360, 0) is one turn.
    static Tween Move(Transform* target, const Vector3& to, float duration);
    static Tween LocalMove(Transform* target, const Vector3& to, float duration);
    static Tween Scale(Transform* target, const Vector3& to, float duration);
    static Tween Rotate(Transform* target, const Vector3& toEulerAngles, float duration);
    static Tween LocalRotate(Transform* target, const Vector3& toEulerAngles, float duration);

    // A target's alpha ("alpha") or colour ("color") through its own getter and setter.
    static Tween Fade(Object* target, Getter<float> getter, Setter<float> setter, float to, float duration);
    static Tween Colour(Object* target, Getter<Color> getter, Setter<Color> setter, Color to, float duration);

    // Any float, Vector2, Vector3 or Color. With a target and a property name it follows the
    // replace and target-death rules; without, it belongs to no object.
    template <class T>
    static Tween Value(Getter<T> getter, Setter<T> setter, T to, float duration) {
        return Value<T>(nullptr, std::string(), std::move(getter), std::move(setter), to, duration);
    }
    template <class T>
    static Tween Value(Object* target, std::string property, Getter<T> getter, Setter<T> setter, T to, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                          std::is_same_v<T, Color>,
                      "tweens interpolate float, Vector2, Vector3 or Color");
        using Track = tweendetail::ValueTrack<T>;
        std::unique_ptr<TweenTrack> track = TakeKeptTrack(typeid(Track));
        if (track) {
            static_cast<Track&>(*track).Reset(std::move(getter), std::move(setter), to);
        } else {
            track = std::make_unique<Track>(std::move(getter), std::move(setter), to);
        }
        return Start(target, std::move(property), duration, std::move(track));
    }

    // A tween of any track.
    static Tween Start(Object* target, std::string property, float duration, std::unique_ptr<TweenTrack> track);
    // A track of an ended tween of that exact type, cleared, or none: tweens started in a
    // running battle reuse the ended ones' state and track instead of allocating.
    static std::unique_ptr<TweenTrack> TakeKeptTrack(const std::type_info& type);

    // Tweens of an object match it as the target, or, for a game object, when their target
    // is one of its components (its transform).
    static void KillAll(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
    static std::vector<Tween> TweensOf(const Object* target);
    // Every tween, killed without callbacks.
    static void KillAll();
    static size_t ActiveCount();
};

}  // namespace engine
