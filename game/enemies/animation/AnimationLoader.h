#pragma once
// Shared animation data of the zombie kinds.

namespace holdout {

class AnimationLoader {
public:
    void LoadAll() {}
    void LoadAllVariables() {}
    void LoadAllAnimation() {}
    void LoadAllStates() {}
    void LoadAllTransitions() {}
    void UnLoadAllTransitions() {}
    void UnLoadAllStates() {}
    void UnLoadAllAnimation() {}
};

}  // namespace holdout
