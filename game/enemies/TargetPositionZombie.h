#pragma once
// The point every walking zombie heads for: the ground under the player. Its radius is the
// player's standing circle; a zombie closer than that has reached the player.

#include "engine/math/Vector3.h"
#include "game/core/framework/SingletonMono.h"

namespace holdout {

class TargetPositionZombie : public SingletonMono<TargetPositionZombie> {
public:
    engine::Transform* getTarget() { return &transform(); }

    void Start() override { FollowPlayer(); }
    void Update() override { FollowPlayer(); }

    engine::Vector3 position;
    float radius = 1.5f;

private:
    // Without a player the point stays where it was.
    void FollowPlayer();
};

}  // namespace holdout
