#pragma once
// Tells which body part a hit on a bone's collider struck.
//
// Until the body parts exist it holds only the part.

#include "engine/core/Component.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class ZombiePartDetectOnHit : public engine::Behaviour {
public:
    ZombiePart part = ZombiePart::None;
};

}  // namespace holdout
