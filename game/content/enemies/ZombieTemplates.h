#pragma once
// The walking zombies' bodies: the three walker templates on the shared humanoid skeleton, the
// limbs that fall off them, and the dissolve material.

#include "engine/math/Color.h"
#include "game/enemies/ZombieModel.h"

namespace holdout::content {

// Registers the walker templates at their kinds' paths, their limb templates and the material.
void RegisterZombieTemplates();

// The colour of a walker kind's shirt, the middle of its chest.
engine::Color WalkerChestColor(ZombieModel model);

}  // namespace holdout::content
