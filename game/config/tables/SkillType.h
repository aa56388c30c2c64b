#pragma once
// The special-ability kinds, which are also the branches of skill tree 1, and the six stages
// of an ability's effects.

#include <cstdint>

namespace holdout {

enum class Skill_Type : uint8_t {
    None = 0,
    Fire = 1,
    Ice = 2,
    Lightning = 3,
    FireEnvir = 4,  // an exploding object of the scene
    FireMiniGrenade = 5,
    FireSpecal = 6,  // the bosses' fire attacks
};

enum class StepSkill : uint8_t {
    None = 0,
    Step1 = 1,
    Step2 = 2,  // the fire projectile
    Step3 = 3,  // the explosion at the impact point
    Step4 = 4,  // laid on the body parts of an affected zombie
    Step5 = 5,  // a segment of a lightning chain
    Step6 = 6,
};

}  // namespace holdout
