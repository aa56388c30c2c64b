#include "game/enemies/ZombieWalkingBase.h"

namespace holdout {

bool ZombieWalkingBase::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    if (!ZombieStandInKind::StartAction(appType, pos)) {
        return false;
    }
    transform().SetPosition(pos);
    return true;
}

}  // namespace holdout
