/*
 * Copies the hub's skill total for the ability's kind into its own numbers. skilltype has to be
 * set first, and a total that changes later reaches the ability only when Initialize runs again.
 */
#include "game/player/abilities/SpAbArea.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

void SpAbArea::Initialize() {
    KvSystem* hub = KvSystem::instance();
    switch (skilltype) {
        case Skill_Type::Fire: fireSpABConfig = hub->GetTotalFireSkill(); break;
        case Skill_Type::Ice: fireSpABConfig = hub->GetTotalIceSkill(); break;
        case Skill_Type::FireEnvir: fireSpABConfig = hub->GetTotalFireEnvirSkill(); break;
        case Skill_Type::FireMiniGrenade: fireSpABConfig = hub->GetTotalFireMiniGrenadeSkill(); break;
        case Skill_Type::FireSpecal: fireSpABConfig = hub->GetTotalFireSpecialSkill(); break;
        default: break;
    }
}

}  // namespace holdout
