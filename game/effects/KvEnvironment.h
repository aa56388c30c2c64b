#pragma once
// The battle's environment objects (props and effects placed around the scene).
//
// Until the environment objects exist it places nothing and keeps the places it drew.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/framework/SingletonMono.h"

namespace holdout {

class KvEnvironment : public SingletonMono<KvEnvironment> {
public:
    // Draws a free environment place of the current scene for one more object.
    void CreateEnvironment();
    void DespawnAll() { placed.clear(); }

    std::vector<engine::Vector3> placed;
};

}  // namespace holdout
