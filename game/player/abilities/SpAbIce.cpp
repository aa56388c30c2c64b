/*
 * Resets the kind to ice and copies the hub's ice total.
 */
#include "game/player/abilities/SpAbIce.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

void SpAbIce::Initialize() {
    skilltype = Skill_Type::Ice;
    fireSpABConfig = KvSystem::instance()->GetTotalIceSkill();
}

}  // namespace holdout
