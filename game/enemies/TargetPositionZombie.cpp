/*
 * Copies the player's x and z to this object at the start and on each update.
 */
#include "game/enemies/TargetPositionZombie.h"

#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"

namespace holdout {

void TargetPositionZombie::FollowPlayer() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->player) {
        return;
    }
    const engine::Vector3 standing = hub->player->transform().position();
    // The height is fixed at 0, so a jumping or raised player does not lift the target.
    position = engine::Vector3(standing.x, 0.0f, standing.z);
    transform().SetPosition(position);
}

}  // namespace holdout
