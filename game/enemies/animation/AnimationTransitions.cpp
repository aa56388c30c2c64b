/*
 * Works out which transition, if any, an animation machine may take out of its current state. The
 * definitions and their conditions stay in the shared loader under globalSateIdx and are looked up
 * on each use; the object itself keeps just the candidate ids of one state.
 * TransEligibleOfCurState brings that list up to date, then tests the ids in order against the
 * machine's variables. Reset points the object at another family and drops the candidates.
 */
#include "game/enemies/animation/AnimationTransitions.h"

#include "game/enemies/animation/AnimationVars.h"

namespace holdout {

AnimationTransitions::AnimationTransitions(int globalSateIdx, AnimationManager* owner)
    : globalSateIdx(globalSateIdx), owner(owner) {
    AnimationLoader::Shared().Transitions(globalSateIdx);
    // Room for the most candidates a state can have, so a change of state never grows the list.
    const std::vector<int>* any = listAnyStateTransID();
    const std::vector<AnimationTransitionData>* transitions = transData();
    curListTransID.reserve((any ? any->size() : 0) + (transitions ? transitions->size() : 0));
}

// The list is tied to localCurStateID, so calling this repeatedly for an unchanged state costs one
// comparison. A negative id leaves the list and its state as they were.
void AnimationTransitions::UpdateCurTransition(int stateID) {
    if (stateID < 0 || stateID == localCurStateID) {
        return;
    }
    localCurStateID = stateID;
    curTransHasExitCondition = false;
    curTransFadeLength = 0.0f;
    FillTransitionsOfState(stateID, curListTransID);
}

// List order is priority. With any-state transition 7 and state transitions 2 and 5, the list is
// 7, 2, 5; if 7 and 2 are both eligible, 7 is returned.
int AnimationTransitions::TransEligibleOfCurState(int stateID, const AnimationVars& vars) {
    UpdateCurTransition(stateID);
    for (const int transID : curListTransID) {
        if (isEligibleTrans(transID, vars)) {
            return transID;
        }
    }
    return -1;
}

std::optional<std::vector<int>> AnimationTransitions::GetListTransitionOfState(int stateID) const {
    if (stateID < 0) {
        return std::nullopt;
    }
    std::vector<int> ids;
    FillTransitionsOfState(stateID, ids);
    return ids;
}

void AnimationTransitions::FillTransitionsOfState(int stateID, std::vector<int>& ids) const {
    ids.clear();
    if (stateID < 0) {
        return;
    }
    // The any-state ids go in first because callers take the first eligible one, which lets them
    // win over the state's own transitions.
    if (const std::vector<int>* any = listAnyStateTransID()) {
        ids.assign(any->begin(), any->end());
    }
    if (const std::vector<AnimationTransitionData>* transitions = transData()) {
        for (const AnimationTransitionData& transition : *transitions) {
            if (transition.sourceStateID == stateID) {
                ids.push_back(transition.id);
            }
        }
    }
}

std::optional<std::map<int, const AnimationTransitionData*>> AnimationTransitions::GetDictionaryTransitionOfState(
    int stateID) const {
    const std::vector<AnimationTransitionData>* transitions = transData();
    if (stateID < 0 || !transitions) {
        return std::nullopt;
    }
    std::map<int, const AnimationTransitionData*> leaving;
    for (const AnimationTransitionData& transition : *transitions) {
        if (transition.sourceStateID == stateID || transition.sourceStateID == AnimConst::ANIM_ANY_STATE) {
            // The map holds pointers into the loader's list, not copies, and orders them by id, so
            // the priority order of the candidate list is lost here. On a repeated id the first
            // one stays.
            leaving.emplace(transition.id, &transition);
        }
    }
    if (leaving.empty()) {
        return std::nullopt;
    }
    return leaving;
}

// A transition with no entry in the conditions map is never eligible, and neither is any
// transition of a family without conditions.
bool AnimationTransitions::isEligibleTrans(int transID, const AnimationVars& vars) const {
    const std::map<int, AnimationConditions>* conditions = transCon();
    if (!conditions) {
        return false;
    }
    const auto found = conditions->find(transID);
    return found != conditions->end() && found->second.isEligible(vars);
}

const AnimationTransitionData* AnimationTransitions::Transition(int transID) const {
    const std::vector<AnimationTransitionData>* transitions = transData();
    if (!transitions || transID < 0 || transID >= static_cast<int>(transitions->size())) {
        return nullptr;
    }
    // The id serves directly as an index, so this relies on ids matching positions in the family's
    // list.
    return &(*transitions)[static_cast<size_t>(transID)];
}

const std::vector<int>* AnimationTransitions::listAnyStateTransID() const {
    const auto& any = AnimationLoader::Shared().Transitions(globalSateIdx).listAnyStateTransID;
    return any ? &*any : nullptr;
}

const std::map<int, AnimationConditions>* AnimationTransitions::transCon() const {
    const auto& conditions = AnimationLoader::Shared().Transitions(globalSateIdx).transCon;
    return conditions ? &*conditions : nullptr;
}

const std::vector<AnimationTransitionData>* AnimationTransitions::transData() const {
    const auto& transitions = AnimationLoader::Shared().Transitions(globalSateIdx).transData;
    return transitions ? &*transitions : nullptr;
}

int AnimationTransitions::count() const {
    const std::vector<AnimationTransitionData>* transitions = transData();
    return transitions ? static_cast<int>(transitions->size()) : 0;
}

void AnimationTransitions::Reset(int family, AnimationManager* newOwner) {
    globalSateIdx = family;
    owner = newOwner;
    // State numbers repeat between families. Going back to -1 makes the next UpdateCurTransition
    // rebuild the list even if the new family's state has the old number.
    localCurStateID = -1;
    curListTransID.clear();
}

}  // namespace holdout
