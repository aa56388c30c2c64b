/*
 * Plays weighted, layered animation clips on a tree of transforms and fires the events keyed in
 * them. A hook in the frame's animation phase steps the registered players: times advance and
 * collect events, fades move, events are delivered, waiting instances start, and the pose is
 * written last. The calls that play, fade, queue or stop only change flags, times and weights of
 * states; transforms are touched in WritePose alone, reached from the step or from Sample. Clips
 * reach transforms through bindings, whose slots index one target table per player, so both must
 * be cleared together. The player registry and the pool of spare instances are shared by all
 * players.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/EulerFloat.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Ends the name of a queued instance, as in "run - Queued Clone"; its origin keeps the plain
// "run", by which Stop, Rewind, RemoveClip and IsPlaying also find it.
constexpr const char* kQueuedSuffix = " - Queued Clone";
// Ended queued instances kept for reuse by any player: more than a crowd's fades at once.
constexpr size_t kSpareInstances = 512;
// Events a player's step may collect before its lists grow.
constexpr size_t kEventRoom = 16;

// Shared by every player, so that a zombie's first fades reuse those another's ended.
std::vector<std::unique_ptr<AnimationState>>& SpareInstances() {
    // The room is reserved once, on first use. DropRemoved stops adding at the same size, so
    // handing an instance back does not reallocate the list.
    static std::vector<std::unique_ptr<AnimationState>> spares = [] {
        std::vector<std::unique_ptr<AnimationState>> room;
        room.reserve(kSpareInstances);
        return room;
    }();
    return spares;
}
// A step that spans more loops than this (a tiny clip in a long frame) fires the last ones only.
constexpr int kMaxLoopsPerStep = 64;
// Up to here a double holds every whole number. Beyond it pass + 1 can round back to pass, so
// passes can no longer be counted one by one.
constexpr double kLargestExactPass = 9007199254740992.0;  // 2^53
// Handlers of destroyed behaviours are swept every this many animation steps.
constexpr int kPruneEverySteps = 600;
// Summed weights this close to 1 leave nothing of the transform's own value.
constexpr float kFullWeight = 0.9999f;

// Holds plain pointers and owns no player, so a player must leave before its memory goes. The
// snapshot is a member so that its room is reused from frame to frame.
struct PlayerRegistry {
    std::vector<Animation*> players;
    std::vector<Animation*> snapshot;
    int stepsSincePrune = 0;
};

// Never destroyed: players still in the world when the process exits unregister from it
// after the statics of this file would be gone.
PlayerRegistry& Players() {
    static auto* registry = new PlayerRegistry;
    return *registry;
}


void RunAnimationPhase() {
    PlayerRegistry& registry = Players();
    // Handlers may add or remove players; memory of destroyed ones lasts the frame.
    registry.snapshot = registry.players;
    const float delta = Time::deltaTime();
    for (Animation* player : registry.snapshot) {
        // Checked at each player's turn, not when the snapshot is taken: an event handler of an
        // earlier player may have destroyed or disabled this one. A player that joins during the
        // loop is not in the snapshot and first steps in the next pass.
        if (player->IsAlive() && player->isInAnimationPhase() && player->isActiveAndEnabled()) {
            player->Step(delta);
        }
    }
    // Counts passes of this hook, not players: at 60 frames a second a sweep comes about every ten
    // seconds. It runs after the loop, when no player is delivering events.
    if (++registry.stepsSincePrune >= kPruneEverySteps) {
        registry.stepsSincePrune = 0;
        AnimationEvents::Prune();
    }
}

// Maps an unbounded play time into the clip. With length 2, time 5 gives 1 in Loop, time 3 gives 1
// in PingPong (one second back from the end), and the other modes clamp 5 to 2.
double WrapClipTime(double time, WrapMode wrap, double length) {
    // Written as a negation so that a NaN length gives 0 as well as a zero or negative one.
    if (!(length > 0.0)) {
        return 0.0;
    }
    // An endless clip never wraps (the wrap would make every time NaN).
    if (!std::isfinite(length)) {
        return std::max(time, 0.0);
    }
    if (wrap == WrapMode::Loop) {
        // Floor rather than a remainder keeps backward play in range: time -0.5 with length 2
        // gives 1.5, not -0.5.
        return time - std::floor(time / length) * length;
    }
    if (wrap == WrapMode::PingPong) {
        const double m = time - std::floor(time / (2.0 * length)) * (2.0 * length);
        return m <= length ? m : 2.0 * length - m;
    }
    return std::clamp(time, 0.0, length);
}

// Holds for negative passes too: fmod(-3, 2) is -1, so odd, and fmod(-2, 2) is -0, which equals 0.
bool IsEven(double pass) { return std::fmod(pass, 2.0) == 0.0; }
}  // namespace

void Animation::JoinPhase(Animation* player) {
    Application::AddHook(FramePhase::Animation, "Animation", RunAnimationPhase);
    // The flags are cleared along with the list. A player still marked as in the phase would be
    // passed over by its next JoinPhase and not be stepped again.
    Application::AddHook(FramePhase::Reset, "Animation", [] {
        for (Animation* player : Players().players) {
            player->inPhase = false;
        }
        Players().players.clear();
        Players().snapshot.clear();
        AnimationEvents::Reset();
    });
    // The flag keeps a player from being listed twice, which would step it twice a frame.
    if (!player->inPhase) {
        player->inPhase = true;
        Players().players.push_back(player);
    }
}

// Reached from OnDisable, OnDestroy and the destructor, often in turn for one player; the flag
// makes the later calls do nothing.
void Animation::LeavePhase(Animation* player) {
    if (player->inPhase) {
        player->inPhase = false;
        std::erase(Players().players, player);
    }
}

// The transforms a clip's curves drive, as slots of the player's target table.
struct Animation::Binding {
    // Shared ownership keeps the clip's address taken for as long as the binding lives, so
    // BindingFor can compare addresses without a new clip matching an old binding.
    std::shared_ptr<AnimationClip> clip;
    // The clip's curve version when the slots were resolved; a different version makes BindingFor
    // resolve them again.
    uint64_t version = 0;
    std::vector<int> slotOfCurve;  // -1 when the path names no transform
};

// One slot per distinct path, shared by all clips of the player that drive it. WritePose gathers,
// for each property, the weighted values in sum and the weights in weight, then mixes in the
// transform's own value for what is left. The transform may be gone by then, so it is checked
// before writing.
struct Animation::TargetSlot {
    std::string path;
    Ref<Transform> transform;
    std::array<float, kAnimatedPropertyCount> sum{};
    std::array<float, kAnimatedPropertyCount> weight{};
};

Animation::Animation() {
    AnimationClip::RegisterLoader();
    pendingEvents.reserve(kEventRoom);
    deliveringEvents.reserve(kEventRoom);
}

Animation::~Animation() { LeavePhase(this); }

void Animation::OnEnable() { JoinPhase(this); }

void Animation::Start() {
    if (autoPlay && defaultClip) {
        Play();
    }
}

void Animation::OnDisable() { LeavePhase(this); }

void Animation::OnDestroy() { LeavePhase(this); }

// Clips and states ---------------------------------------------------------------------

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Warning("Animation.AddClip: no clip for '" + name + "' on '" + gameObject().name() + "'");
        return;
    }
    // A shipped clip is copied, so this player's state works on a clip of its own.
    if (clip->isShipped()) {
        clip = clip->Clone();
    }
    // The next Step sees this and resolves the clip's paths before it writes the pose.
    clipsUnbound = true;
    // A replaced clip keeps its state object: time, weight, speed and layer carry on and pointers
    // to the state stay good, while the wrap mode is taken anew from the clip. clipReplaced lets
    // DropRemoved release the binding of the old clip.
    if (AnimationState* existing = GetState(name)) {
        clipReplaced = true;
        existing->clipData = std::move(clip);
        existing->stateWrapMode = existing->clipData->wrapMode();
        return;
    }
    stateList.push_back(std::unique_ptr<AnimationState>(new AnimationState(std::move(name), std::move(clip))));
}

// Only marks the states, with their queued instances; DropRemoved frees them at the end of a step.
// This lets an event handler remove a clip while events that point to its state are still being
// delivered.
void Animation::RemoveClip(std::string_view name) {
    for (const auto& state : stateList) {
        if (state->stateName == name || (state->queuedInstance && state->origin == name)) {
            state->isEnabled = false;
            state->finalSample = false;
            state->removed = true;
        }
    }
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state ? state->clip() : nullptr;
}

int Animation::GetClipCount() const {
    return static_cast<int>(std::count_if(stateList.begin(), stateList.end(), [](const auto& state) {
        return !state->removed && !state->queuedInstance;
    }));
}

// Removed states are passed over, so AddClip under the same name right after RemoveClip makes a
// new state. Queued instances are left out as well; they are reached through the pointer returned
// when queued, or through states().
AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : stateList) {
        if (!state->removed && !state->queuedInstance && state->stateName == name) {
            return state.get();
        }
    }
    return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> result;
    for (const auto& state : stateList) {
        if (!state->removed) {
            result.push_back(state.get());
        }
    }
    return result;
}

void Animation::SetClip(std::shared_ptr<AnimationClip> value) {
    defaultClip = std::move(value);
    // Play() looks the default clip up by its name, so a state under that name has to exist. One
    // that is already there is left as it is.
    if (defaultClip && !GetState(defaultClip->name())) {
        AddClip(defaultClip, defaultClip->name());
    }
}

AnimationState* Animation::FindLive(std::string_view name) const {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation: no clip named '" + std::string(name) + "' on '" + gameObject().name() + "'");
    }
    return state;
}

// Makes a second state on the source's clip. Speed, wrap mode and layer are copied once, so later
// changes to the source do not reach the instance. The list holds owning pointers, so its growth
// moves neither the source nor instances already handed out.
AnimationState* Animation::AddInstance(const AnimationState& source) {
    std::unique_ptr<AnimationState> instance;
    std::vector<std::unique_ptr<AnimationState>>& spares = SpareInstances();
    if (spares.empty()) {
        instance = std::unique_ptr<AnimationState>(new AnimationState(source.stateName + kQueuedSuffix, source.clipData));
    } else {
        // A fresh state over the spare's own strings, whose room is kept.
        instance = std::move(spares.back());
        spares.pop_back();
        // Both strings are taken out first, because the assignment below overwrites the whole
        // instance and would lose their room.
        std::string name = std::move(instance->stateName);
        std::string origin = std::move(instance->origin);
        *instance = AnimationState(std::string(), source.clipData);
        instance->stateName = std::move(name.assign(source.stateName).append(kQueuedSuffix));
        instance->origin = std::move(origin);
    }
    instance->origin = source.stateName;
    instance->queuedInstance = true;
    instance->playSpeed = source.playSpeed;
    instance->stateWrapMode = source.stateWrapMode;
    instance->stateLayer = source.stateLayer;
    stateList.push_back(std::move(instance));
    return stateList.back().get();
}

// The state's own mode wins, then the player's, then Once, so callers do not have to deal with
// Default.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    WrapMode wrap = state.stateWrapMode == WrapMode::Default ? playerWrapMode : state.stateWrapMode;
    return wrap == WrapMode::Default ? WrapMode::Once : wrap;
}

// Playing ------------------------------------------------------------------------------

bool Animation::InScope(const AnimationState& other, const AnimationState& chosen, PlayMode mode) const {
    // StopAll reaches states on all layers, the other mode only those on the chosen state's layer.
    return &other != &chosen && !other.removed && (mode == PlayMode::StopAll || other.stateLayer == chosen.stateLayer);
}

// The common end of Play, CrossFade and queued starts: clears the way among the states in scope,
// then brings the chosen one to full weight. A state that is already enabled is not begun again,
// so repeating Play on a running walk keeps its time and only sets its weight.
void Animation::StartNow(AnimationState& state, float fadeSeconds, PlayMode mode) {
    for (const auto& other : stateList) {
        if (!InScope(*other, state, mode)) {
            continue;
        }
        // A state still waiting in the queue has no weight to fade, so it is cancelled.
        if (other->waiting) {
            other->removed = true;
        } else if (fadeSeconds <= 0.0f) {
            other->StopAndRewind();
            // Without this, a clip that ended earlier in the same step would still add its end
            // pose to the pose about to be written.
            other->finalSample = false;
        } else if (other->isEnabled) {
            other->FadeTo(0.0f, fadeSeconds, true);
        }
    }
    state.waiting = false;
    if (!state.isEnabled) {
        state.BeginPlaying();
    }
    state.FadeTo(1.0f, fadeSeconds, false);
}

bool Animation::Play(PlayMode mode) { return defaultClip && Play(defaultClip->name(), mode); }

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = FindLive(name);
    if (!state) {
        return false;
    }
    StartNow(*state, 0.0f, mode);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeSeconds, PlayMode mode) {
    if (AnimationState* state = FindLive(name)) {
        StartNow(*state, fadeSeconds, mode);
    }
}

// Unlike CrossFade, leaves the other states alone, so weights on a layer may sum to more than 1;
// WritePose scales them back.
void Animation::Blend(std::string_view name, float targetWeight, float fadeSeconds) {
    AnimationState* state = FindLive(name);
    if (!state) {
        return;
    }
    if (!state->isEnabled) {
        state->BeginPlaying();
    }
    state->FadeTo(targetWeight, fadeSeconds, false);
}

// Works on a separate instance, so a clip can fade into itself: the source fades out from its
// present time while the instance fades in. With PlayNow the instance starts at once; otherwise
// the fade and mode are stored for StartWaitingInstances.
AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeSeconds, QueueMode queue, PlayMode mode) {
    const AnimationState* source = FindLive(name);
    if (!source) {
        return nullptr;
    }
    AnimationState* instance = AddInstance(*source);
    if (queue == QueueMode::PlayNow) {
        StartNow(*instance, fadeSeconds, mode);
        return instance;
    }
    instance->waiting = true;
    instance->queuedFadeSeconds = fadeSeconds;
    instance->queuedStopAll = mode == PlayMode::StopAll;
    // Tried at once, so with nothing playing on its layer the instance starts now rather than in
    // the next step.
    StartWaitingInstances();
    return instance;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::Stop() {
    for (const auto& state : stateList) {
        state->waiting = false;
        state->StopAndRewind();
        state->finalSample = false;
    }
}

void Animation::Stop(std::string_view name) {
    for (const auto& state : stateList) {
        if (state->stateName == name || (state->queuedInstance && state->origin == name)) {
            state->waiting = false;
            state->StopAndRewind();
            state->finalSample = false;
        }
    }
}

// Moves only the times; states that are playing keep playing at their weights.
void Animation::Rewind() {
    for (const auto& state : stateList) {
        state->SetTime(0.0f);
    }
}

void Animation::Rewind(std::string_view name) {
    for (const auto& state : stateList) {
        if (state->stateName == name || (state->queuedInstance && state->origin == name)) {
            state->SetTime(0.0f);
        }
    }
}

// An instance still waiting does not count, but once started it counts under its origin: "run" is
// playing while only "run - Queued Clone" runs.
bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(stateList.begin(), stateList.end(), [&](const auto& state) {
        return !state->removed && state->isEnabled && !state->waiting &&
               (state->stateName == name || (state->queuedInstance && state->origin == name));
    });
}

bool Animation::isPlaying() const {
    return std::any_of(stateList.begin(), stateList.end(),
                       [](const auto& state) { return !state->removed && state->isEnabled && !state->waiting; });
}

// The step -----------------------------------------------------------------------------

void Animation::Step(float deltaSeconds) {
    // Indices: no user code runs while states advance, but the list may grow later.
    for (size_t i = 0; i < stateList.size(); ++i) {
        Advance(*stateList[i], deltaSeconds);
    }
    // Fades move after all times. A Once state that ends in this step has therefore already saved
    // its weight as it was before this step's fade.
    for (size_t i = 0; i < stateList.size(); ++i) {
        UpdateFade(*stateList[i], deltaSeconds);
    }
    // Events go out before the pose is written, so a clip started by a handler already shows in
    // this frame.
    DeliverPending();
    // A handler may have destroyed this player, in which case the rest of the step must not run.
    if (!IsAlive()) {
        return;
    }
    // Runs after the times have moved, so an instance starts in the very step in which the last
    // state on its layer ended. It is first advanced in the next step.
    StartWaitingInstances();
    if (clipsUnbound) {
        BindEveryClip();
    }
    WritePose();
    // An end pose counts for one step only; left set, the ended clip would go on holding its
    // bones.
    for (const auto& state : stateList) {
        state->finalSample = false;
    }
    // Comes last, when no loop runs over the states and the delivered events that point to them
    // are done with.
    DropRemoved();
}

// Moves one state's time and collects the events it passed. A negative speed plays backwards. Once
// ends at the clip's edge: with length 1, a step from 0.95 to 1.05 collects events up to 1 and
// finishes there.
void Animation::Advance(AnimationState& state, float deltaSeconds) {
    if (!state.isEnabled || state.waiting || state.removed) {
        return;
    }
    const double delta = static_cast<double>(deltaSeconds) * state.playSpeed;
    if (delta == 0.0) {
        return;  // speed 0 or a stopped clock: time and events hold
    }
    const WrapMode wrap = EffectiveWrap(state);
    const double length = state.length();
    const double from = state.playTime;
    const double to = from + delta;
    if (wrap == WrapMode::Once && (to >= length || to <= 0.0)) {
        const double end = delta > 0.0 ? length : 0.0;
        // Comes before FinishOnce, which rewinds the state.
        CollectEvents(state, from, end, state.fireAtStart, wrap);
        FinishOnce(state, end);
        return;
    }
    CollectEvents(state, from, to, state.fireAtStart, wrap);
    // The time is kept unwrapped and grows from pass to pass: CollectEvents needs it to count the
    // passes, and WritePose wraps it for sampling.
    state.playTime = to;
    // The start itself may fire in the first moving step only; later steps begin where the last
    // one ended.
    state.fireAtStart = false;
}

// Pushes, in playback order, the events whose times playback passes from `from` to `to`;
// the start itself counts only when asked. Loop and PingPong fire on every pass.
void Animation::CollectEvents(const AnimationState& state, double from, double to, bool inclusiveStart, WrapMode wrap) {
    const std::vector<AnimationEvent>& events = state.clipData->events();
    if (events.empty()) {
        return;
    }
    const double length = state.length();
    const bool forward = to > from;
    // The span is open at its start and closed at its end, so neighbouring steps share no moment.
    // An event at 0.5 fires in the step from 0.4 to 0.5 and not again in the one from 0.5 to 0.6.
    const auto reached = [&](double at) {
        if (at == from) {
            return inclusiveStart;
        }
        return forward ? (at > from && at <= to) : (at < from && at >= to);
    };
    // The list is shared by all states advanced in this step; the mark lets the reversal below
    // touch this state's events only.
    const size_t firstNew = pendingEvents.size();
    const auto push = [&](const AnimationEvent& event, double at) {
        if (reached(at)) {
            // The event is copied, so a handler that replaces the clip does not pull it away
            // during delivery.
            pendingEvents.push_back(event);
            pendingEvents.back().animationState = &state;
        }
    };
    const bool repeats = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0.0;
    if (!repeats) {
        for (const AnimationEvent& event : events) {
            if (event.time >= 0.0f && event.time <= length) {
                push(event, event.time);
            }
        }
    } else {
        const double low = std::min(from, to);
        const double high = std::max(from, to);
        // Counted in double: a tiny length makes pass numbers beyond any integer type.
        const double lastPass = std::floor(high / length);
        // Passes are numbered from time 0. With length 2, a step from 1.5 to 4.5 covers passes 0
        // to 2; an event at 1 would fall at 1, 3 and 5, and only 3 lies in the step.
        const double firstPass = std::max(std::floor(low / length), lastPass - kMaxLoopsPerStep);
        if (!(std::fabs(lastPass) < kLargestExactPass)) {
            // Neighbouring passes are one double here: each event fires once, at the step's end.
            for (const AnimationEvent& event : events) {
                if (event.time >= 0.0f && event.time <= length) {
                    push(event, to);
                }
            }
        }
        // The range test comes before the cast. Within it the difference is at most
        // kMaxLoopsPerStep, so it fits an int; otherwise, NaN included, the count is 0 and the
        // loop is skipped.
        const int passes = std::fabs(lastPass) < kLargestExactPass ? static_cast<int>(lastPass - firstPass) + 1 : 0;
        for (int counted = 0; counted < passes; ++counted) {
            const double pass = firstPass + counted;
            const double passStart = pass * length;
            // In PingPong the even passes run forward and the odd ones back.
            const bool ahead = wrap == WrapMode::Loop || IsEven(pass);
            if (ahead) {
                for (const AnimationEvent& event : events) {
                    // In PingPong the turn back to the start fired this already.
                    const bool turn = wrap == WrapMode::PingPong && pass != 0 && event.time == 0.0f;
                    if (event.time >= 0.0f && event.time <= length && !turn) {
                        push(event, passStart + event.time);
                    }
                }
            } else {
                // Read from the last event back, so that positions rise when the clip's events are
                // in time order. With length 2, an event at 0.5 falls at 2 + 2 - 0.5 = 3.5 in pass
                // 1.
                for (auto it = events.rbegin(); it != events.rend(); ++it) {
                    // An event exactly at the length is left out: the forward pass before has it
                    // at the same moment.
                    if (it->time >= 0.0f && it->time < length) {
                        push(*it, passStart + length - it->time);
                    }
                }
            }
        }
    }
    // The events were gathered by rising position, while backward play meets the highest first.
    if (!forward) {
        std::reverse(pendingEvents.begin() + static_cast<std::ptrdiff_t>(firstNew), pendingEvents.end());
    }
}

// Stops the state but leaves its end pose to be sampled once more, at the weight it had. Otherwise
// a long frame could skip the last key, and the bones would stop short of it.
void Animation::FinishOnce(AnimationState& state, double endTime) {
    const float weight = state.blendWeight;
    state.StopAndRewind();
    state.finalSample = true;
    state.finalSampleTime = endTime;
    state.finalSampleWeight = weight;
}

// Moves the weight in a straight line and lands exactly on the target. With rate 5 and steps of
// 0.1 s, a fade from 0 to 1 goes to 0.5, then to 1. It uses the frame's time without the play
// speed, so a state with speed 0 still fades.
void Animation::UpdateFade(AnimationState& state, float deltaSeconds) {
    if (!state.isEnabled || state.fadeRate == 0.0f) {
        return;
    }
    const float step = state.fadeRate * deltaSeconds;
    if (std::fabs(state.targetWeight - state.blendWeight) <= step) {
        state.blendWeight = state.targetWeight;
        state.fadeRate = 0.0f;
        // With stopWhenFaded unset, a state at weight 0 stays enabled: its time runs on and its
        // events fire, though WritePose skips it.
        if (state.targetWeight == 0.0f && state.stopWhenFaded) {
            state.StopAndRewind();
        }
        return;
    }
    state.blendWeight += state.targetWeight > state.blendWeight ? step : -step;
}

void Animation::DeliverPending() {
    if (pendingEvents.empty()) {
        return;
    }
    // Handlers may play clips (collecting no events) or destroy this player.
    deliveringEvents.swap(pendingEvents);
    for (const AnimationEvent& event : deliveringEvents) {
        if (!IsAlive()) {
            break;
        }
        AnimationEvents::Deliver(gameObject(), event);
    }
    deliveringEvents.clear();
}

// Starts each waiting instance whose layer has nothing playing. Only its own layer is asked, even
// when it was queued with StopAll. A looping state does not end by itself, so it holds the queue
// until it is stopped or faded out.
void Animation::StartWaitingInstances() {
    for (size_t i = 0; i < stateList.size(); ++i) {
        AnimationState& candidate = *stateList[i];
        if (!candidate.waiting || candidate.removed) {
            continue;
        }
        const bool othersPlaying = std::any_of(stateList.begin(), stateList.end(), [&](const auto& other) {
            return other.get() != &candidate && !other->removed && other->isEnabled && !other->waiting &&
                   other->stateLayer == candidate.stateLayer;
        });
        if (!othersPlaying) {
            StartNow(candidate, candidate.queuedFadeSeconds,
                     candidate.queuedStopAll ? PlayMode::StopAll : PlayMode::StopSameLayer);
        }
    }
}

void Animation::DropRemoved() {
    std::vector<std::unique_ptr<AnimationState>>& spares = SpareInstances();
    // An instance shares its source's clip, so only a named state's going can leave a binding unused.
    bool namedStateGone = false;
    for (auto& state : stateList) {
        if (!state->removed) {
            continue;
        }
        // Must be read before the state is moved into the pool below.
        namedStateGone = namedStateGone || !state->queuedInstance;
        if (state->queuedInstance && spares.size() < kSpareInstances) {
            // A spare lets go of its clip, so the pool does not keep unused clips in memory.
            state->clipData.reset();
            spares.push_back(std::move(state));
        }
    }
    // States handed to the pool left null pointers behind, so null is tested before the flag.
    std::erase_if(stateList, [](const auto& state) { return !state || state->removed; });
    if (!namedStateGone && !clipReplaced) {
        return;
    }
    clipReplaced = false;
    // Drops the bindings of clips that no state uses, and with them their hold on the clip.
    // Targets stay, as other bindings refer to them by index.
    std::erase_if(bindings, [this](const auto& binding) {
        return std::none_of(stateList.begin(), stateList.end(),
                            [&](const auto& state) { return state->clipData == binding->clip; });
    });
}

// The pose -----------------------------------------------------------------------------

void Animation::Rebind() {
    // Slots are indices into targets, so neither may be cleared alone. This is also how a path
    // that named no transform, or a transform since replaced, gets looked up again while the
    // curves are unchanged.
    bindings.clear();
    targets.clear();
    clipsUnbound = true;
}

// Resolves paths when clips are added rather than when first played, so the search for bones does
// not fall in the frame that starts a fade.
void Animation::BindEveryClip() {
    clipsUnbound = false;
    for (size_t i = 0; i < stateList.size(); ++i) {
        if (!stateList[i]->removed && stateList[i]->clipData) {
            BindingFor(*stateList[i]->clipData);
        }
    }
}

// Finds the clip's binding, or builds it when there is none or its curves have changed. The clip
// must belong to a state in the list. The result lies on the heap, so growth of the list does not
// move it.
const Animation::Binding& Animation::BindingFor(const AnimationClip& clip) {
    for (const auto& binding : bindings) {
        if (binding->clip.get() == &clip && binding->version == clip.curveVersion()) {
            return *binding;
        }
    }
    std::erase_if(bindings, [&](const auto& binding) { return binding->clip.get() == &clip; });
    auto binding = std::make_unique<Binding>();
    // The caller has only a reference; a state's shared pointer is needed for the binding to share
    // ownership.
    for (const auto& state : stateList) {
        if (state->clipData.get() == &clip) {
            binding->clip = state->clipData;
            break;
        }
    }
    binding->version = clip.curveVersion();
    for (const ClipCurve& curve : clip.curves()) {
        int slot = -1;
        // Clips that drive the same path get the same slot, which is what lets their weights add
        // up on one bone.
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].path == curve.path) {
                slot = static_cast<int>(i);
                break;
            }
        }
        if (slot < 0) {
            Transform* found = curve.path.empty() ? &transform() : transform().Find(curve.path);
            if (found) {
                targets.push_back(TargetSlot{curve.path, Ref<Transform>(found), {}, {}});
                slot = static_cast<int>(targets.size() - 1);
            }
        }
        // Pushed for each curve, -1 included, so that slots and curves keep the same index.
        binding->slotOfCurve.push_back(slot);
    }
    bindings.push_back(std::move(binding));
    return *bindings.back();
}

// Writes the pose at the present times and weights without advancing anything or firing events.
void Animation::Sample() { WritePose(); }

void Animation::WritePose() {
    // Layer weights: the highest layer takes weight first; a layer summing above 1 is normalised.
    sampleWeights.assign(stateList.size(), 0.0f);
    layerOrder.clear();
    for (size_t i = 0; i < stateList.size(); ++i) {
        const AnimationState& state = *stateList[i];
        const bool playing = state.isEnabled && !state.waiting && !state.removed;
        if (playing || state.finalSample) {
            // A state that ended and was started again in the same step counts as playing, with
            // its live weight.
            sampleWeights[i] = playing ? state.blendWeight : state.finalSampleWeight;
            if (std::find(layerOrder.begin(), layerOrder.end(), state.stateLayer) == layerOrder.end()) {
                layerOrder.push_back(state.stateLayer);
            }
        }
    }
    if (layerOrder.empty()) {
        return;
    }
    std::sort(layerOrder.begin(), layerOrder.end(), std::greater<int>());
    float remaining = 1.0f;
    for (const int layer : layerOrder) {
        float layerSum = 0.0f;
        for (size_t i = 0; i < stateList.size(); ++i) {
            if (stateList[i]->stateLayer == layer) {
                layerSum += sampleWeights[i];
            }
        }
        // Say layer 1 holds 0.4 and layer 0 two states of 0.8. Layer 1 takes 0.4 and leaves 0.6;
        // layer 0 sums to 1.6, so its scale is 0.6 / 1.6 = 0.375 and each state gets 0.3. All
        // together make 1.
        const float scale = layerSum > 1.0f ? remaining / layerSum : remaining;
        for (size_t i = 0; i < stateList.size(); ++i) {
            if (stateList[i]->stateLayer == layer) {
                sampleWeights[i] *= scale;
            }
        }
        remaining *= 1.0f - std::min(layerSum, 1.0f);
    }

    // Slots that BindingFor adds later in this call start at zero by themselves.
    for (TargetSlot& slot : targets) {
        slot.sum.fill(0.0f);
        slot.weight.fill(0.0f);
    }
    for (size_t i = 0; i < stateList.size(); ++i) {
        const float weight = sampleWeights[i];
        if (weight <= 0.0f) {
            continue;
        }
        const AnimationState& state = *stateList[i];
        const Binding& binding = BindingFor(*state.clipData);
        // FinishOnce has rewound playTime, so an ended state is read at its saved end time; one
        // started again uses its live time.
        const double rawTime = state.finalSample && !state.isEnabled ? state.finalSampleTime : state.playTime;
        // Narrowed to float only after wrapping, so a loop that has run for hours is still sampled
        // finely.
        const float clipTime = static_cast<float>(WrapClipTime(rawTime, EffectiveWrap(state), state.length()));
        const std::vector<ClipCurve>& curves = state.clipData->curves();
        for (size_t c = 0; c < curves.size(); ++c) {
            const int slot = binding.slotOfCurve[c];
            if (slot < 0) {
                continue;
            }
            const size_t property = static_cast<size_t>(curves[c].property);
            // Indexed afresh rather than held by reference, since BindingFor may grow the table
            // between states.
            targets[static_cast<size_t>(slot)].sum[property] += weight * curves[c].curve.Evaluate(clipTime);
            targets[static_cast<size_t>(slot)].weight[property] += weight;
        }
    }

    // What the weights leave keeps the transform's own value, read only when some is left.
    const auto full = [](const TargetSlot& slot, AnimatedProperty first, int count) {
        for (int k = 0; k < count; ++k) {
            if (slot.weight[static_cast<size_t>(first) + static_cast<size_t>(k)] < kFullWeight) {
                return false;
            }
        }
        return true;
    };
    const auto any = [](const TargetSlot& slot, AnimatedProperty first, int count) {
        for (int k = 0; k < count; ++k) {
            if (slot.weight[static_cast<size_t>(first) + static_cast<size_t>(k)] > 0.0f) {
                return true;
            }
        }
        return false;
    };
    const auto blend = [&](const TargetSlot& slot, AnimatedProperty first, int count, const auto& current) {
        auto value = current;
        for (int k = 0; k < count; ++k) {
            const size_t p = static_cast<size_t>(first) + static_cast<size_t>(k);
            // With weight 0.5 on a key of 10 and an own value of 4, sum is 5 and the result 5 +
            // 0.5 * 4 = 7. An unkeyed component has weight 0 and keeps its own value.
            value[k] = slot.sum[p] + (1.0f - std::min(slot.weight[p], 1.0f)) * current[k];
        }
        return value;
    };
    // A bone's own angles read back in [0, 360); mixed with keys written from -180 they are
    // taken a whole turn nearer, so a part-weight blend does not swing the long way round.
    const auto nearestTurn = [](const TargetSlot& slot, Vector3 current) {
        for (int k = 0; k < 3; ++k) {
            const size_t p = static_cast<size_t>(AnimatedProperty::LocalEulerX) + static_cast<size_t>(k);
            if (slot.weight[p] > 0.0f) {
                // The weighted mean of the keys. A bone reading 350 against a key of -20 is 1.03
                // turns off, rounded to one, so it is taken as -10; at half weight the blend gives
                // -15 instead of 165.
                const float keyed = slot.sum[p] / slot.weight[p];
                current[k] += 360.0f * std::round((keyed - current[k]) / 360.0f);
            }
        }
        return current;
    };
    for (const TargetSlot& slot : targets) {
        Transform* target = slot.transform.Get();
        if (!target) {
            continue;
        }
        // Untouched groups are not written, so values set elsewhere stay. If X alone is keyed the
        // group is not whole, and Y and Z are read back from the transform.
        if (any(slot, AnimatedProperty::LocalPositionX, 3)) {
            const bool whole = full(slot, AnimatedProperty::LocalPositionX, 3);
            target->SetLocalPosition(blend(slot, AnimatedProperty::LocalPositionX, 3, whole ? Vector3() : target->localPosition()));
        }
        // Quaternion curves win: a target that has both kinds takes its rotation from them, and
        // its Euler curves are ignored.
        if (any(slot, AnimatedProperty::LocalRotationX, 4)) {
            const bool whole = full(slot, AnimatedProperty::LocalRotationX, 4);
            // All zeros rather than the identity, so that a weight just under 1 mixes nothing in.
            const Quaternion current = whole ? Quaternion(0.0f, 0.0f, 0.0f, 0.0f) : target->localRotation();
            // A weighted sum of unit quaternions is in general shorter than 1, so it is normalised
            // before it is stored.
            target->SetLocalRotationUnit(Quaternion::Normalize(blend(slot, AnimatedProperty::LocalRotationX, 4, current)));
        } else if (any(slot, AnimatedProperty::LocalEulerX, 3)) {
            const bool whole = full(slot, AnimatedProperty::LocalEulerX, 3);
            const Vector3 current = whole ? Vector3() : nearestTurn(slot, target->localEulerAngles());
            // Angles are blended first and turned into a rotation once, so the mix follows the
            // keyed angles.
            target->SetLocalRotationUnit(EulerToRotationFloat(blend(slot, AnimatedProperty::LocalEulerX, 3, current)));
        }
        if (any(slot, AnimatedProperty::LocalScaleX, 3)) {
            const bool whole = full(slot, AnimatedProperty::LocalScaleX, 3);
            target->SetLocalScale(blend(slot, AnimatedProperty::LocalScaleX, 3, whole ? Vector3() : target->localScale()));
        }
    }
}

}  // namespace engine
