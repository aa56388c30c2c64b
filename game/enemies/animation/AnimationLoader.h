#pragma once
// The zombies' animation data, read from the family files once and shared by every state
// machine of a family: the declared variables, and per family its clips, states and
// transitions with their parsed conditions. The hub owns the one loader (`animLoader`).
//
// A family's data of one kind is "unset" (its slot empty, or a list left unset) until read;
// a file path of "empty" reads nothing. Reading a file that is missing or does not read logs
// an error and leaves that data unset; a state id outside the table, a state type or a
// condition that does not read, or a variable declared twice throws engine::FormatError out
// of the loader, leaving the family's data incomplete. Nothing else escapes, and nothing from
// a machine's step.
//
// The references between a family's files are checked as each is read (reading the files it
// refers to first), and a row that a machine could not use is refused with a warning naming
// the file, the row and why:
// - a clip of an unknown wrap mode or layer keeps its place without a clip;
// - a state whose clip lies outside the clips, or whose speed or done fraction is no number
//   in range, keeps its place as no state; of two rows of one state id the first holds it;
// - a transition not at the place its id says, leaving or entering no held state, of a
//   negative fade time, or whose condition names no held state, an unknown operator or an
//   undeclared variable is never taken;
// - a variable of an unknown type is left out.
// A family of states without clips or without transitions is named in a warning too.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "game/enemies/animation/AnimConst.h"
#include "game/enemies/animation/AnimationConditions.h"

namespace holdout {

// The float variable every machine reads for its Move clips' speed.
inline constexpr std::string_view kSpeedVariable = "Speed";

enum class AnimationStateType : int32_t {
    None = 0,
    Move = 1,
    Attack = 2,
    Throw = 3,
    BeHit = 4,
    Dead = 5,
    AppearClimbUp = 6,
    AppearCreepOut = 7,
    AppearFallDown = 8,
    AppearJumpLeft = 9,
    AppearJumpRight = 10,
    ChangeState = 11,
    PowHit = 12,
};

enum class AnimPlayMode : int32_t { CrossFade = 0, Blend = 1, Play = 2 };

// One clip of a family, addressed by its position in the clips file.
struct AnimationMapData {
    int id = 0;
    // Registered and played on the zombie under this name.
    std::string name;
    // The family's own copy; none when the file was missing.
    std::shared_ptr<engine::AnimationClip> clip;
    engine::WrapMode wrapMode = engine::WrapMode::Default;
    int layer = 0;
    // Clip events the first machine of the family attached.
    int eventCount = 0;
};

struct AnimationStateData {
    int id = 0;
    std::string name;
    // Position of the state's clip in the family's clips; -1 for a state refused or not given.
    int animID = -1;
    AnimationStateType type = AnimationStateType::None;
    // The move speed a Move state's clip is drawn for.
    float speed = 1.0f;
    // Fraction of the clip's length at which an Attack, Throw or PowHit state is done.
    float attackDonePercent = 0.0f;
};

struct AnimationTransitionData {
    int id = 0;
    // AnimConst::ANIM_ANY_STATE for any state.
    int sourceStateID = 0;
    int destStateID = 0;
    std::string condition;
    AnimPlayMode playMode = AnimPlayMode::CrossFade;
    float fadeLength = 0.0f;
};

// The declared variables with their first values (bool true, int 0, float 0).
class AnimationVarsLoader {
public:
    // Throws engine::FormatError for a name declared twice with one type; a type other than
    // "bool", "int" and "float" leaves the line out, with a warning. A file read without the
    // float "Speed" is named in a warning and declares it.
    void LoadVariable(std::string_view varFN);
    void UnLoad();
    int count() const;

    std::optional<std::map<std::string, bool, std::less<>>> boolVar;
    std::optional<std::map<std::string, int, std::less<>>> intVar;
    std::optional<std::map<std::string, float, std::less<>>> floatVar;
};

class AnimationMapLoader {
public:
    explicit AnimationMapLoader(int globalSateIdx) : globalSateIdx(globalSateIdx) {}

    void LoadAllAnimationInFile(std::string_view animFN);
    // A private copy of the clip at the resource path, or none. Events of names no zombie
    // answers are logged once and dropped from the copy.
    std::shared_ptr<engine::AnimationClip> LoadAnim(std::string_view animName);
    void UnLoad() { animData.reset(); }
    int count() const { return animData ? static_cast<int>(animData->size()) : 0; }

    int globalSateIdx;
    std::optional<std::vector<AnimationMapData>> animData;
    // The clip loaded last.
    std::shared_ptr<engine::AnimationClip> clip = std::make_shared<engine::AnimationClip>();
};

class AnimationStatesLoader {
public:
    explicit AnimationStatesLoader(int globalSateIdx) : globalSateIdx(globalSateIdx) {}

    void LoadAllState(std::string_view stateFN);
    // The kept list of a Move, Attack, Throw, BeHit, Dead or PowHit type; a fresh one of any other.
    std::vector<int> GetListStateType(AnimationStateType stype) const;
    // The kept list of the type without a copy; none for a type without one or before loading.
    const std::vector<int>* KeptListStateType(AnimationStateType stype) const;
    // Ids of the states of the type, ascending; empty for None.
    std::vector<int> GenListStateType(AnimationStateType stype) const;
    // A state of the table that was not refused.
    bool IsHeld(int stateID) const;
    void UnLoad() { stateData.reset(); }
    int count() const { return stateData ? static_cast<int>(stateData->size()) : 0; }

    // "Moving|2" is a Move state of speed 2; "Attack" without "|" and a number throws.
    static AnimationStateData DecodeType(AnimationStateData state, std::string_view type);

    int globalSateIdx;
    // Indexed by state id.
    std::optional<std::vector<AnimationStateData>> stateData;
    std::optional<std::vector<int>> stateMoveType;
    std::optional<std::vector<int>> stateAttackType;
    std::optional<std::vector<int>> stateThrowType;
    std::optional<std::vector<int>> stateBehitType;
    std::optional<std::vector<int>> stateDeadType;
    std::optional<std::vector<int>> statePowHitType;
    // -1 until a states file with records is read.
    int defaultState = -1;

private:
    const std::optional<std::vector<int>>* KeptList(AnimationStateType stype) const;
};

class AnimationTransitionsLoader {
public:
    explicit AnimationTransitionsLoader(int globalSateIdx) : globalSateIdx(globalSateIdx) {}

    void LoadAllTransition(std::string_view transFN);
    void ParseCondition();
    void InitListAnyStateTransID();
    void UnLoad() { transData.reset(); }
    int count() const { return transData ? static_cast<int>(transData->size()) : 0; }

    // The family's other data, read on demand as a machine reads it.
    const std::vector<AnimationStateData>* stateData() const;
    const std::vector<AnimationMapData>* animData() const;
    float GetStateTime(int stateID) const { return 0.0f; }
    float GetClipTime(int clipPosition) const { return 0.0f; }

    static AnimPlayMode DecodePlayMode(std::string_view playMode);

    int globalSateIdx;
    std::optional<std::vector<AnimationTransitionData>> transData;
    std::optional<std::map<int, AnimationConditions>> transCon;
    std::optional<std::vector<int>> listAnyStateTransID;
};

class AnimationLoader {
public:
    // The hub's loader, made when it has none. Without a hub (tests of the machine alone) a
    // loader of the run's own, set back by an engine reset.
    static AnimationLoader& Shared();

    void LoadVariables();
    void LoadAllVariables() { LoadVariables(); }
    // Families Walk to Troll that are loaded at start-up; Toad is read on first use.
    void LoadAllAnimation();
    void LoadAllStates();
    void LoadAllTransitions();
    void LoadAll();
    void LoadAnimation(int family);
    void LoadStates(int family);
    void LoadTransitions(int family);
    void UnLoad();
    // Only the families read on first use (the bosses').
    void UnLoadAllAnimation();
    void UnLoadAllStates();
    void UnLoadAllTransitions();
    void UnLoadAnimation(int family) { animMap.at(family).reset(); }
    void UnLoadStates(int family) { animStates.at(family).reset(); }
    void UnLoadTransitions(int family) { animTrans.at(family).reset(); }

    // A family's data, read on the spot when its slot is empty.
    const AnimationVarsLoader& Variables();
    AnimationMapLoader& Clips(int family);
    AnimationStatesLoader& States(int family);
    AnimationTransitionsLoader& Transitions(int family);

    static constexpr int kFamilies = AnimConst::ANIM_NAME_OF_GLOBAL_STATE;
    // Families 0 .. kLoadAllBound - 1 are the load-all loops'.
    static constexpr int kLoadAllBound = static_cast<int>(AnimGlobalState::Toad);

    std::unique_ptr<AnimationVarsLoader> animVars;
    std::array<std::unique_ptr<AnimationMapLoader>, kFamilies> animMap;
    std::array<std::unique_ptr<AnimationStatesLoader>, kFamilies> animStates;
    std::array<std::unique_ptr<AnimationTransitionsLoader>, kFamilies> animTrans;
};

}  // namespace holdout
