#pragma once
// The animation state a machine entered or left, as its state-change handlers get it.

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout {

enum class eAttackAnimation : int32_t {
    LeftHandDown = 0,
    LeftHandUp = 1,
    RightHandDown = 2,
    RightHandUp = 3,
    Head = 4,
    Throw = 5,
};

struct AnimationInfo {
    // The state's name in its family's states file.
    std::string stateName;
    // Playback speed of the state's clip at the change.
    float speed = 1.0f;

    // Exact, case-sensitive.
    bool IsName(std::string_view name) const { return stateName == name; }
    // Read from the name's words: Left or Right (with Up or not), else Head, else a throw.
    eAttackAnimation GetAttackAnimation() const;
};

}  // namespace holdout
