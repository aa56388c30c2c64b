#pragma once
// Marks where a weapon model's muzzle is: the muzzle point goes under it.

#include "engine/core/GameObject.h"

namespace holdout {

class PosEffOnGun : public engine::Behaviour {};

}  // namespace holdout
