/*
 * Classifies an attack by searching the state's name for case-sensitive words.
 */
#include "game/enemies/animation/AnimationInfo.h"

namespace holdout {

eAttackAnimation AnimationInfo::GetAttackAnimation() const {
    const auto has = [this](std::string_view word) { return stateName.find(word) != std::string::npos; };
    // Left is tested before Right, so a name with both counts as left-handed; "Up" alone gives
    // Throw.
    if (has("Left")) {
        return has("Up") ? eAttackAnimation::LeftHandUp : eAttackAnimation::LeftHandDown;
    }
    if (has("Right")) {
        return has("Up") ? eAttackAnimation::RightHandUp : eAttackAnimation::RightHandDown;
    }
    return has("Head") ? eAttackAnimation::Head : eAttackAnimation::Throw;
}

}  // namespace holdout
