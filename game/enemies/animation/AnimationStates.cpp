/*
 * Gives one machine access to its family's states, reading the shared AnimationLoader entry by
 * family index on each call. Clip lengths are not known here, so GetStateTime asks the owning
 * manager for them.
 */
#include "game/enemies/animation/AnimationStates.h"

#include "game/enemies/animation/AnimationManager.h"

namespace holdout {

AnimationStates::AnimationStates(int globalSateIdx, AnimationManager* owner)
    : globalSateIdx(globalSateIdx), owner(owner) {
    AnimationLoader::Shared().States(globalSateIdx);
}

const std::vector<AnimationStateData>* AnimationStates::stateData() const {
    const auto& states = AnimationLoader::Shared().States(globalSateIdx).stateData;
    return states ? &*states : nullptr;
}

int AnimationStates::count() const {
    const std::vector<AnimationStateData>* states = stateData();
    return states ? static_cast<int>(states->size()) : 0;
}

std::vector<int> AnimationStates::GetListStateType(AnimationStateType type) const {
    // Returns a list of the caller's own, unlike KeptListStateType, which lends a pointer.
    return AnimationLoader::Shared().States(globalSateIdx).GetListStateType(type);
}

const std::vector<int>* AnimationStates::KeptListStateType(AnimationStateType type) const {
    return AnimationLoader::Shared().States(globalSateIdx).KeptListStateType(type);
}

int AnimationStates::GetStateType(AnimationStateType type) const {
    const int value = static_cast<int>(type);
    // Dead and ChangeState give -1 even when the family has such states, as does a type outside
    // the range from Move to PowHit; GetListStateType still finds them.
    if (type == AnimationStateType::Dead || type == AnimationStateType::ChangeState ||
        value < static_cast<int>(AnimationStateType::Move) || value > static_cast<int>(AnimationStateType::PowHit)) {
        return -1;
    }
    if (const std::vector<int>* kept = KeptListStateType(type)) {
        // An empty kept list is a final answer; the list is built only when none is kept.
        return kept->empty() ? -1 : kept->front();
    }
    const std::vector<int> ids = GetListStateType(type);
    return ids.empty() ? -1 : ids.front();
}

float AnimationStates::GetStateTime(int stateID) const {
    const std::vector<AnimationStateData>* states = stateData();
    // Without an owner there is no way to the clips, so the time is 0 as for an unknown ID.
    if (!states || stateID < 0 || stateID >= static_cast<int>(states->size()) || !owner) {
        return 0.0f;
    }
    return owner->GetClipTime((*states)[static_cast<size_t>(stateID)].animID);
}

int AnimationStates::defaultState() const { return AnimationLoader::Shared().States(globalSateIdx).defaultState; }

void AnimationStates::Reset(int family, AnimationManager* newOwner) {
    globalSateIdx = family;
    owner = newOwner;
}

}  // namespace holdout
