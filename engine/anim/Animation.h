#pragma once
// The clip player: named states over the transform tree of its object, blended by layer
// and weight, stepped once a frame in the animation phase (after routines and tweens,
// before LateUpdate) with the scaled frame time. Clip events reached in a step are
// delivered to the behaviours of this object after every state of the player has
// advanced, then queued instances start, then the pose is written.
//
// Wrap modes: a state whose mode is Default takes the player's; when that is Default too the
// state plays Once. Once stops (and rewinds) the state at its end; ClampForever holds the
// last pose and keeps playing; Loop and PingPong go on, firing events on every pass.
// Weights: the highest layer takes weight first, up to 1 (a layer summing above 1 is
// normalised); lower layers share what is left; any rest keeps the transform's own value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

enum class QueueMode {
    CompleteOthers = 0,  // starts when every other clip of its layer has stopped
    PlayNow = 2,         // starts at once, fading the others out
};

enum class PlayMode {
    StopSameLayer = 0,
    StopAll = 4,
};

// Stored for the game's settings; the player always animates.
enum class AnimationCullingType {
    AlwaysAnimate = 0,
    BasedOnRenderers = 1,
};

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // Adds a state for the clip under the name, or gives an existing one this clip. The
    // player shares the clip (events added to it reach this player's states), except a
    // shipped one, which it copies: add events through GetClip then.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const;
    // The named state (never a queued instance), or nullptr.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    // Every state, queued instances included, in the order they were made.
    std::vector<AnimationState*> states() const;
    // The same without a list: visit(AnimationState&) for each. The visit must not add or remove states.
    template <class Visit>
    void ForEachState(Visit&& visit) const {
        for (const auto& state : stateList) {
            if (!state->removed) {
                visit(*state);
            }
        }
    }

    // The default clip, played by Play() and on Start when playAutomatically is set.
    AnimationClip* clip() const { return defaultClip.get(); }
    void SetClip(std::shared_ptr<AnimationClip> value);

    // Plays the state at full weight and stops the others of its layer (or all). A state
    // already playing goes on from its time; false when there is no such state.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in and the others of its layer (or all) out over the fade, stopping them.
    void CrossFade(std::string_view name, float fadeSeconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state's weight to the target, leaving the others alone.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeSeconds = 0.3f);
    // A new instance of the state: PlayNow starts it at once from time 0 (so a playing clip
    // restarts); CompleteOthers starts it when the other clips of its layer have stopped.
    // nullptr when there is no such state.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeSeconds = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    // Stopping rewinds; queued instances are removed.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the pose of the playing states at their times, without advancing or events.
    void Sample();

    // The state, or a queued instance made from it, is playing.
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    WrapMode wrapMode() const { return playerWrapMode; }
    void SetWrapMode(WrapMode value) { playerWrapMode = value; }
    bool playAutomatically() const { return autoPlay; }
    void SetPlayAutomatically(bool value) { autoPlay = value; }
    bool animatePhysics() const { return physicsTimed; }
    void SetAnimatePhysics(bool value) { physicsTimed = value; }
    AnimationCullingType cullingType() const { return culling; }
    void SetCullingType(AnimationCullingType value) { culling = value; }

    // One step of the player: what the animation phase does for it each frame.
    void Step(float deltaSeconds);
    // Enabled on an active object, so the animation phase steps it.
    bool isInAnimationPhase() const { return inPhase; }
    // Looks the curves' paths up again (after the tree below changed).
    void Rebind();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Binding;
    struct TargetSlot;

    static void JoinPhase(Animation* player);
    static void LeavePhase(Animation* player);

    AnimationState* FindLive(std::string_view name) const;
    AnimationState* AddInstance(const AnimationState& source);
    WrapMode EffectiveWrap(const AnimationState& state) const;
    bool InScope(const AnimationState& other, const AnimationState& chosen, PlayMode mode) const;
    void StartNow(AnimationState& state, float fadeSeconds, PlayMode mode);
    void Advance(AnimationState& state, float deltaSeconds);
    void CollectEvents(const AnimationState& state, double from, double to, bool inclusiveStart, WrapMode wrap);
    void FinishOnce(AnimationState& state, double endTime);
    void UpdateFade(AnimationState& state, float deltaSeconds);
    void StartWaitingInstances();
    void DropRemoved();
    void DeliverPending();
    void WritePose();
    void BindEveryClip();
    const Binding& BindingFor(const AnimationClip& clip);

    std::vector<std::unique_ptr<AnimationState>> stateList;
    std::shared_ptr<AnimationClip> defaultClip;
    WrapMode playerWrapMode = WrapMode::Default;
    bool autoPlay = true;
    bool physicsTimed = false;
    AnimationCullingType culling = AnimationCullingType::AlwaysAnimate;

    // Reused every step, so a running battle does not allocate.
    std::vector<AnimationEvent> pendingEvents;
    std::vector<AnimationEvent> deliveringEvents;
    // A clip was added since the last step: the step binds every clip at once, so that a clip
    // first played in the battle finds its curves bound.
    bool clipsUnbound = false;
    // In the animation phase's list of players: a flag, so the phase asks it of each player at no cost.
    bool inPhase = false;
    // A state was given another clip: the next drop of removed states also drops unused bindings.
    bool clipReplaced = false;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::vector<TargetSlot> targets;
    std::vector<float> sampleWeights;
    std::vector<int> layerOrder;
};

}  // namespace engine
