#pragma once
// A machine's view of its family's transitions and the candidates of its current state:
// the any-state transitions first, then those leaving the state, each in file order.

#include <map>
#include <optional>
#include <vector>

#include "game/enemies/animation/AnimationLoader.h"

namespace holdout {

class AnimationManager;
class AnimationVars;

class AnimationTransitions {
public:
    // Reads the family's transitions if it has none yet.
    AnimationTransitions(int globalSateIdx, AnimationManager* owner);

    // Rebuilds the candidates when the state differs from the one they were built for.
    void UpdateCurTransition(int stateID);
    // The first eligible candidate of the state, or -1.
    int TransEligibleOfCurState(int stateID, const AnimationVars& vars);
    // None for a negative id.
    std::optional<std::vector<int>> GetListTransitionOfState(int stateID) const;
    // The same into a list the caller keeps (cleared first; left empty for a negative id).
    void FillTransitionsOfState(int stateID, std::vector<int>& ids) const;
    // The transitions leaving the state itself, by id; none for a negative id or when there are none.
    std::optional<std::map<int, const AnimationTransitionData*>> GetDictionaryTransitionOfState(int stateID) const;
    bool isEligibleTrans(int transID, const AnimationVars& vars) const;
    // The transition at that position, or none.
    const AnimationTransitionData* Transition(int transID) const;

    const std::vector<int>* listAnyStateTransID() const;
    const std::map<int, AnimationConditions>* transCon() const;
    const std::vector<AnimationTransitionData>* transData() const;
    int count() const;
    float CurFadeLength() const { return curTransFadeLength; }
    bool NeedCheckExitTime() const { return curTransHasExitCondition; }
    void Reset(int family, AnimationManager* newOwner);

    int globalSateIdx;
    AnimationManager* owner;
    std::vector<int> curListTransID;
    int localCurStateID = -1;
    bool curTransHasExitCondition = false;
    float curTransFadeLength = 0.0f;
};

}  // namespace holdout
