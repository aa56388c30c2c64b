#pragma once
// A machine's view of its family's states, read when the machine is built if the family has
// none yet.

#include <vector>

#include "game/enemies/animation/AnimationLoader.h"

namespace holdout {

class AnimationManager;

class AnimationStates {
public:
    AnimationStates(int globalSateIdx, AnimationManager* owner);

    const std::vector<AnimationStateData>* stateData() const;
    int count() const;
    std::vector<int> GetListStateType(AnimationStateType type) const;
    // The family's kept list of a Move, Attack, Throw, BeHit, Dead or PowHit type, read in
    // place; none for another type.
    const std::vector<int>* KeptListStateType(AnimationStateType type) const;
    // The first state of the type in id order; -1 for None, Dead, ChangeState, a value
    // outside the types, or when no state has it.
    int GetStateType(AnimationStateType type) const;
    // Length of the state's clip, seconds; 0 without one.
    float GetStateTime(int stateID) const;
    // The family's first state, -1 when it has none.
    int defaultState() const;
    void Reset(int family, AnimationManager* newOwner);

    int globalSateIdx;
    AnimationManager* owner;
};

}  // namespace holdout
