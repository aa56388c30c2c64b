#pragma once
// A machine's view of its family's clips, read on the spot when the family has none yet.

#include <vector>

#include "game/enemies/animation/AnimationLoader.h"

namespace holdout {

class AnimationManager;

class AnimationMap {
public:
    // Reads the family's clips if it has none yet.
    AnimationMap(int globalSateIdx, AnimationManager* owner);

    // None when the family has no clips file or it did not read.
    const std::vector<AnimationMapData>* animData() const;
    int count() const;
    // The clip's length in seconds; 0 without a clip there.
    float GetClipTime(int clipPosition) const;
    void Reset(int family, AnimationManager* newOwner);

    int globalSateIdx;
    AnimationManager* owner;
};

}  // namespace holdout
