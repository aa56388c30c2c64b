#pragma once
// A zombie's animation state machine over its family's shared data. The zombie's state
// manager sets named variables and listens to the states entered; the machine chooses
// transitions by their conditions, plays the states' clips on the zombie's clip player with
// the transition's play mode and fade, scales playback, and attaches the family's clip
// events once (the first machine of a family does).
//
// Transitions are weighed only on frames with a request: after a variable is set, after the
// machine is built, or when the current state's clip time has run out.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/enemies/animation/AnimConst.h"
#include "game/enemies/animation/AnimationInfo.h"
#include "game/enemies/animation/AnimationLoader.h"
#include "game/enemies/animation/AnimationMap.h"
#include "game/enemies/animation/AnimationStates.h"
#include "game/enemies/animation/AnimationTransitions.h"
#include "game/enemies/animation/AnimationVars.h"

namespace engine {
class Animation;
}

namespace holdout {

enum class AnimAppearType : int32_t { None = 0, ClimbUp = 1, CreepOut = 2, FallDown = 3, JumpLeft = 4, JumpRight = 5 };

class AnimationManager {
public:
    using StateChangeHandler = engine::Event<const AnimationInfo&, const AnimationInfo&>;

    // Reads whatever of the family is not loaded yet; a family without states has no state.
    AnimationManager(AnimGlobalState family, engine::GameObject* owner);

    // One frame of the machine; the zombie's per-frame update calls it.
    void Update();

    // Each sets a request to weigh the transitions, also when the value is unchanged.
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    // Throws std::out_of_range for a name neither declared nor set.
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Starts the appearance: a Walk machine enters the appear state of the type, any other
    // (and None) starts its clip at a random time.
    void InitAppearState(AnimAppearType apType);
    // The overall playback factor: every clip at it, Move clips scaled by their speed.
    void SetAnimationSpeed(float speed);
    // Makes the state current and tells the handlers, without playing its clip.
    void SwitchState(int stateID);
    // Takes the family's clips off the zombie and drops the four parts; unusable afterwards.
    void Deactive();
    // Binds the machine again to a reused zombie, without adding clips or events.
    void Reset(AnimGlobalState family, engine::GameObject* newOwner);
    // Destroys a machine, or, when a state-change handler of its own Update replaced it,
    // as soon as that Update returns.
    static void Retire(std::unique_ptr<AnimationManager> machine);

    // Direct clip control on the zombie, outside the machine's own choices.
    void Play(std::string_view clipName, float fadeLength = 0.0f);
    void PlayQueued(std::string_view clipName, float fadeLength = 0.0f);
    void CrossFade(std::string_view clipName, float fadeLength);
    void CrossFadeQueued(std::string_view clipName, float fadeLength);
    void Blend(std::string_view clipName, float fadeLength);

    float GetClipTime(int clipPosition) const;
    float GetStateTime(int stateID) const;

    // -1, 0 or none once the parts are dropped.
    int curStateID() const { return animVars ? animVars->curStateID : -1; }
    // Makes the state current: timer 0, its clip's length, its candidates.
    void SetCurStateID(int stateID);
    int prevStateID() const { return animVars ? animVars->prevStateID : -1; }
    int curAnimID() const { return animVars ? animVars->curAnimID() : -1; }
    int prevAnimID() const { return animVars ? animVars->prevAnimID() : -1; }
    float curStateTime() const { return animVars ? animVars->curStateTime : 0.0f; }
    float curDeltaTime() const { return animVars ? animVars->curDeltaTime : 0.0f; }
    void SetCurDeltaTime(float seconds);
    const std::vector<AnimationStateData>* stateData() const;
    const std::vector<AnimationMapData>* animData() const;
    const std::vector<AnimationTransitionData>* transData() const;
    const std::vector<int>* curListTransID();
    // The current state, or none.
    const AnimationStateData* curState() const;

    std::unique_ptr<AnimationMap> animMap;
    std::unique_ptr<AnimationVars> animVars;
    std::unique_ptr<AnimationStates> animStates;
    std::unique_ptr<AnimationTransitions> animTrans;
    AnimGlobalState globalSate;
    engine::Ref<engine::GameObject> owner;
    bool isNeedUpdateAnimation = false;
    bool isSetDefaultState = false;
    // The "Speed" applied to the Move clips last.
    float curMoveSpeed = 1.0f;
    float curAnimSpeed = 1.0f;
    StateChangeHandler OnStateChanged;

    // Clip positions whose states a variable request cannot leave before their time runs out.
    static constexpr int kFirstUninterruptedClip = 18;
    static constexpr int kLastUninterruptedClip = 25;

private:
    void Step();
    int family() const { return static_cast<int>(globalSate); }
    // The "Speed" variable, 0 while a family without variables has none (never a throw in a step).
    float MoveSpeed() const;
    engine::Animation* Player() const;
    // The family's clip at a position, or none.
    const AnimationMapData* ClipAt(int clipPosition) const;
    const AnimationStateData* StateAt(int stateID) const;
    void AttachClipEvents();
    void SetUpPlayer();
    void RegisterClips();
    void PlayIdle();
    void PlayNewState(const AnimationTransitionData& transition);
    // The clip's playback speed on the zombie, its queued copies included.
    void SetClipSpeed(std::string_view clipName, float speed);
    void ApplyMoveSpeeds();
    void StartCurrentClipAtRandomTime();

    // Depth of Update calls on the stack, and whether a handler retired the machine in one.
    int updateDepth = 0;
    bool retired = false;
    // The states a change reports, kept so that their names' room is reused; a change raised
    // from a handler of another uses its own.
    static constexpr size_t kStateNameRoom = 48;
    AnimationInfo leftInfo;
    AnimationInfo enteredInfo;
    int raisingDepth = 0;
};

}  // namespace holdout
