/*
 * Runs tweens: each frame's tween pass advances every active state, applies the eased value to its
 * track and fires the callbacks. Start puts a state in the service's list and returns a handle
 * sharing it, so a handle's setters act on the running tween directly. Ending a tween only clears
 * its active flag; the pass later moves the state to a bounded list of ended ones. From there
 * Start reuses states that no handle holds, and TakeKeptTrack reuses their tracks. A target's life
 * is checked before its track is touched, since the target itself is a raw pointer.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// One tween, shared by the service's lists and the handles. The member defaults are also what a
// reused state is reset to, so a new field needs a default that suits a fresh tween.
struct TweenState {
    Object* target = nullptr;
    const GameObject* owner = nullptr;  // the target's object when the target is a component
    std::shared_ptr<ObjectLife> life;   // the target's; none for a tween without target
    std::string property;
    std::unique_ptr<TweenTrack> track;
    float duration = 0.0f;
    float delayLeft = 0.0f;
    // Counts from the end of the delay and is not clamped in Step, so a finished tween may show
    // slightly more than its duration.
    float elapsed = 0.0f;
    float timeScale = 1.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool begun = false;
    bool active = true;
    bool finishing = false;  // inside Complete: its callbacks are running
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

namespace {

// Ended tweens kept for reuse: a state is taken again only once no handle holds it.
constexpr size_t kKeptTweens = 64;

struct TweenService {
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::vector<std::shared_ptr<TweenState>> ended;
    std::vector<std::unique_ptr<TweenTrack>> keptTracks;
};

// A tween without a target has no life and counts as alive.
bool TargetAlive(const TweenState& state) { return !state.life || state.life->alive; }

// A GameObject also matches the tweens of its components, through owner. A null target matches
// nothing, not even tweens without a target.
bool Matches(const TweenState& state, const Object* target) {
    return state.active && TargetAlive(state) && target && (state.target == target || state.owner == target);
}

void LogFailure(const TweenState& state, const std::exception& error) {
    Log::Error("Exception in a tween" + (state.property.empty() ? std::string() : " of " + state.property) + ": " +
               error.what());
}

// Runs one part of a tween; an exception is logged and kills the tween. False when killed.
template <class Fn>
bool Guarded(TweenState& state, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        LogFailure(state, error);
        state.active = false;
        return false;
    }
}

// Runs just before the first Apply, so after any delay. The flag is set first, so a Begin that
// leads back into Complete is not repeated.
void BeginOnce(TweenState& state) {
    if (!state.begun) {
        state.begun = true;
        state.track->Begin();
    }
}

// The tween is inactive before onComplete runs, so the callback sees it as ended and calling
// Complete or Kill on it changes nothing.
void Finish(TweenState& state) {
    state.active = false;
    if (state.onComplete) {
        const std::function<void()> call = state.onComplete;
        Guarded(state, call);
    }
}

void Step(TweenState& state) {
    if (!TargetAlive(state)) {
        state.active = false;
        return;
    }
    float delta = (state.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * state.timeScale;
    // A tween with no duration and no delay left finishes on its first step even while time stands
    // still.
    const bool instant = state.duration <= 0.0f && state.delayLeft <= 0.0f;
    if (delta <= 0.0f && !instant) {
        return;  // held: time scale 0, or a paused tween
    }
    if (state.delayLeft > 0.0f) {
        state.delayLeft -= delta;
        if (state.delayLeft > 0.0f) {
            return;
        }
        // Time left over from the delay goes to the movement: with 0.1 s of delay left and a delta
        // of 0.25, delayLeft becomes -0.15 and the tween advances by 0.15.
        delta = -state.delayLeft;
        state.delayLeft = 0.0f;
    }
    // Only an instant tween gets here with a negative delta, from a negative time scale; the clamp
    // keeps elapsed at 0 so that it still counts as done.
    state.elapsed += std::max(delta, 0.0f);
    const bool done = state.elapsed >= state.duration;
    // A duration of 0 is always done here, so the division never sees it.
    const float eased = done ? 1.0f : Evaluate(state.ease, state.elapsed / state.duration);
    const bool applied = Guarded(state, [&] {
        BeginOnce(state);
        state.track->Apply(eased);
        if (state.onUpdate) {
            // Called through a copy because the callback may set a new OnUpdate through a handle,
            // which would destroy the function while it runs.
            const std::function<void()> call = state.onUpdate;
            call();
        }
    });
    // The update callback may have killed or completed it.
    if (applied && done && state.active && !state.finishing) {
        Finish(state);
    }
}

void UpdateAll();

// The first use adds the hooks, so the tween pass runs only once something has asked for the
// service.
TweenService& Service() {
    static TweenService service;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Application::AddHook(FramePhase::Tweens, "Tweens", UpdateAll);
        Application::AddHook(FramePhase::Reset, "Tweens", [] {
            // Marks the states before the lists are cleared, so that handles still held elsewhere
            // report their tweens as inactive.
            Tweens::KillAll();
            Service().tweens.clear();
            Service().ended.clear();
            Service().keptTracks.clear();
        });
    }
    return service;
}

void UpdateAll() {
    TweenService& service = Service();
    // Tweens started by callbacks during this pass first move next frame.
    const size_t count = service.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed, with the pointer copied, because a callback that starts a tween may reallocate
        // the vector and leave references dangling.
        const std::shared_ptr<TweenState> state = service.tweens[i];
        if (state->active && !state->finishing) {
            Step(*state);
        }
    }
    for (std::shared_ptr<TweenState>& state : service.tweens) {
        if (!state->active) {
            // The oldest goes when full, so states held by handles for long cannot block the rest.
            if (service.ended.size() >= kKeptTweens) {
                service.ended.erase(service.ended.begin());
            }
            service.ended.push_back(std::move(state));
        }
    }
    // States moved to the ended list left null pointers behind, so null is tested before active.
    std::erase_if(service.tweens, [](const auto& state) { return !state || !state->active; });
}

// An ended state no handle holds any more, made new (its property's room kept), or a new one.
std::shared_ptr<TweenState> FreshState(TweenService& service) {
    for (auto it = service.ended.begin(); it != service.ended.end(); ++it) {
        // A count of 1 means that only the ended list holds the state; reusing one with a live
        // handle would let that handle control a stranger's tween.
        if (it->use_count() != 1) {
            continue;
        }
        std::shared_ptr<TweenState> state = std::move(*it);
        service.ended.erase(it);
        // The track may already be gone, taken by TakeKeptTrack. When the kept list is full, the
        // reset below destroys it.
        if (state->track && service.keptTracks.size() < kKeptTweens) {
            state->track->Clear();
            service.keptTracks.push_back(std::move(state->track));
        }
        std::string property = std::move(state->property);
        property.clear();
        *state = TweenState{};
        state->property = std::move(property);
        return state;
    }
    return std::make_shared<TweenState>();
}

Tween TransformTween(Transform* target, const char* property, float duration, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, const Vector3& to) {
    // The getter and setter hold the raw target, so a null one must stop here, before either can
    // be called.
    if (!target) {
        return Tween();
    }
    return Tweens::Value<Vector3>(target, property, std::move(getter), std::move(setter), to, duration);
}

}  // namespace

// Does not look at the target's life: after the target dies this stays true until the next step or
// Complete notices.
bool Tween::IsActive() const { return state && state->active; }

// False during the delay and while Complete is at work. A tween held by a time scale of 0 still
// counts as playing.
bool Tween::IsPlaying() const { return IsActive() && !state->finishing && state->delayLeft <= 0.0f; }

// Leaves the value where the last Apply put it and does not call onComplete.
void Tween::Kill() {
    if (state) {
        state->active = false;
    }
}

// Jumps to the end at once, skipping any delay, and runs onUpdate and then onComplete before
// returning.
void Tween::Complete() {
    if (!IsActive() || state->finishing) {
        return;
    }
    TweenState& s = *state;
    const std::shared_ptr<TweenState> keep = state;  // callbacks may drop the last handle
    if (!TargetAlive(s)) {
        s.active = false;
        return;
    }
    // Makes a Complete called from the update callback return at once instead of recursing.
    s.finishing = true;
    s.delayLeft = 0.0f;
    s.elapsed = s.duration;
    const bool applied = Guarded(s, [&] {
        BeginOnce(s);
        s.track->Apply(1.0f);
        if (s.onUpdate) {
            const std::function<void()> call = s.onUpdate;
            call();
        }
    });
    // An update callback that killed the tween also prevents onComplete.
    if (applied && s.active) {
        Finish(s);
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (state) {
        state->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once the track has begun a delay is ignored. Before that, the new value replaces what is
    // left of the old delay.
    if (state && !state->begun) {
        state->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state) {
        state->unscaled = unscaled;
    }
    return *this;
}

// Scales the delay as well as the movement; at 0 the tween is held, unless it is instant.
Tween& Tween::SetTimeScale(float scale) {
    if (state) {
        state->timeScale = scale;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    if (state) {
        state->onUpdate = std::move(call);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (state) {
        state->onComplete = std::move(call);
    }
    return *this;
}

float Tween::duration() const { return state ? state->duration : 0.0f; }

float Tween::elapsed() const { return state ? state->elapsed : 0.0f; }

Tween Tweens::Start(Object* target, std::string property, float duration, std::unique_ptr<TweenTrack> track) {
    TweenService& service = Service();
    // A dead target gives an empty handle, on which the setters do nothing but can still be
    // chained.
    if (target && !target->IsAlive()) {
        return Tween();
    }
    std::shared_ptr<TweenState> state = FreshState(service);
    state->target = target;
    if (target) {
        state->life = target->Life();
        if (const auto* component = dynamic_cast<const Component*>(target)) {
            state->owner = &component->gameObject();
        }
        if (!property.empty()) {
            for (const auto& other : service.tweens) {
                // The newest tween of a property wins, and the older one ends without onComplete.
                // Marking is enough, and keeps the list intact if a callback started this during
                // the tween pass.
                if (other->active && other->target == target && other->property == property) {
                    other->active = false;
                }
            }
        }
    }
    // Copied rather than moved, so that the buffer kept by a reused state is put to use.
    state->property.assign(property);
    state->duration = duration;
    state->track = std::move(track);
    service.tweens.push_back(state);
    return Tween(std::move(state));
}

// Needs an exact match of the dynamic type. Looks among the kept tracks first, then in ended
// states that no handle holds; null when neither has one.
std::unique_ptr<TweenTrack> Tweens::TakeKeptTrack(const std::type_info& type) {
    std::vector<std::unique_ptr<TweenTrack>>& kept = Service().keptTracks;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (typeid(**it) == type) {
            std::unique_ptr<TweenTrack> track = std::move(*it);
            kept.erase(it);
            return track;
        }
    }
    // An ended tween's track becomes free when its state is taken again.
    TweenService& service = Service();
    for (const std::shared_ptr<TweenState>& state : service.ended) {
        if (state.use_count() == 1 && state->track && typeid(*state->track) == type) {
            state->track->Clear();
            return std::move(state->track);
        }
    }
    return nullptr;
}

Tween Tweens::Move(Transform* target, const Vector3& to, float duration) {
    return TransformTween(
        target, "position", duration, [target] { return target->position(); },
        [target](Vector3 v) { target->SetPosition(v); }, to);
}

// Carries the same property name as Move, because both drive the one position and should not run
// together.
Tween Tweens::LocalMove(Transform* target, const Vector3& to, float duration) {
    return TransformTween(
        target, "position", duration, [target] { return target->localPosition(); },
        [target](Vector3 v) { target->SetLocalPosition(v); }, to);
}

Tween Tweens::Scale(Transform* target, const Vector3& to, float duration) {
    return TransformTween(
        target, "scale", duration, [target] { return target->localScale(); },
        [target](Vector3 v) { target->SetLocalScale(v); }, to);
}

Tween Tweens::Rotate(Transform* target, const Vector3& toEulerAngles, float duration) {
    return TransformTween(
        target, "rotation", duration, [target] { return target->eulerAngles(); },
        [target](Vector3 v) { target->SetEulerAngles(v); }, toEulerAngles);
}

Tween Tweens::LocalRotate(Transform* target, const Vector3& toEulerAngles, float duration) {
    return TransformTween(
        target, "rotation", duration, [target] { return target->localEulerAngles(); },
        [target](Vector3 v) { target->SetLocalEulerAngles(v); }, toEulerAngles);
}

Tween Tweens::Fade(Object* target, Getter<float> getter, Setter<float> setter, float to, float duration) {
    return Value<float>(target, "alpha", std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Colour(Object* target, Getter<Color> getter, Setter<Color> setter, Color to, float duration) {
    return Value<Color>(target, "color", std::move(getter), std::move(setter), to, duration);
}

void Tweens::KillAll(const Object* target, bool complete) {
    // Walks a snapshot, since completion callbacks may start tweens and grow the service's list.
    // Tweens started that way are not in it and keep running.
    for (Tween& tween : TweensOf(target)) {
        if (complete) {
            tween.Complete();
        } else {
            tween.Kill();
        }
    }
}

bool Tweens::IsTweening(const Object* target) {
    const TweenService& service = Service();
    return std::any_of(service.tweens.begin(), service.tweens.end(),
                       [&](const auto& state) { return Matches(*state, target); });
}

std::vector<Tween> Tweens::TweensOf(const Object* target) {
    std::vector<Tween> found;
    for (const auto& state : Service().tweens) {
        if (Matches(*state, target)) {
            found.push_back(Tween(state));
        }
    }
    return found;
}

// Covers tweens with and without targets; no callbacks run and values stay where they are.
void Tweens::KillAll() {
    // Only marked: the tween pass may be walking the list; it drops dead tweens.
    for (const auto& state : Service().tweens) {
        state->active = false;
    }
}

// Counts delayed and held tweens too, but not those whose target has died and which the pass has
// yet to drop.
size_t Tweens::ActiveCount() {
    const TweenService& service = Service();
    return static_cast<size_t>(std::count_if(service.tweens.begin(), service.tweens.end(),
                                             [](const auto& state) { return state->active && TargetAlive(*state); }));
}

}  // namespace engine
