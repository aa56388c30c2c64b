/*
 * Resets the kind to lightning and copies the hub's lightning total at each call.
 */
#include "game/player/abilities/SpAbLightning.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

void SpAbLightning::Initialize() {
    skilltype = Skill_Type::Lightning;
    fireSpABConfig = KvSystem::instance()->GetTotalLightningSkill();
}

}  // namespace holdout
