/*
 * Answers clip questions by asking AnimationLoader's shared store for the family's entry on each
 * call, so an instance holds only the family index and its owner.
 */
#include "game/enemies/animation/AnimationMap.h"

namespace holdout {

AnimationMap::AnimationMap(int globalSateIdx, AnimationManager* owner) : globalSateIdx(globalSateIdx), owner(owner) {
    AnimationLoader::Shared().Clips(globalSateIdx);
}

const std::vector<AnimationMapData>* AnimationMap::animData() const {
    const auto& clips = AnimationLoader::Shared().Clips(globalSateIdx).animData;
    // Points into the shared store without copying, so all machines of a family see the same
    // entries.
    return clips ? &*clips : nullptr;
}

int AnimationMap::count() const {
    const std::vector<AnimationMapData>* clips = animData();
    return clips ? static_cast<int>(clips->size()) : 0;
}

float AnimationMap::GetClipTime(int clipPosition) const {
    const std::vector<AnimationMapData>* clips = animData();
    if (!clips || clipPosition < 0 || clipPosition >= static_cast<int>(clips->size())) {
        return 0.0f;
    }
    const AnimationMapData& entry = (*clips)[static_cast<size_t>(clipPosition)];
    // A position can be valid and still have no clip loaded.
    return entry.clip ? entry.clip->length() : 0.0f;
}

void AnimationMap::Reset(int family, AnimationManager* newOwner) {
    // Changing the index is enough to switch families, as nothing is cached.
    globalSateIdx = family;
    owner = newOwner;
}

}  // namespace holdout
