#pragma once
// The walls and cover of a battle place as hit volumes, for the tests that find walls without
// physics (auto-aim, abilities). It lives under the zombie pool from the battle's loading until
// the next scene starts loading, and then goes with its walls.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/framework/SingletonMono.h"

namespace holdout {

class FastCollider;

class FastColliderWallGroup : public SingletonMono<FastColliderWallGroup> {
public:
    // Run once by the battle's loading after the scene is loaded.
    void InitMe();
    void LoadingSceneStart();

    // The wall volumes found by InitMe.
    std::vector<engine::Ref<FastCollider>> fastcollider;
};

}  // namespace holdout
