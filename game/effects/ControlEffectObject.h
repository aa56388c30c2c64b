#pragma once
// The battle scene's one-off effects, as far as the battle flow shows them.
//
// Until the effects exist it shows nothing and keeps where it was asked to.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/framework/SingletonMono.h"

namespace holdout {

class ControlEffectObject : public SingletonMono<ControlEffectObject> {
public:
    // The burst of a servant the troll calls away.
    void ZombieServantDead(const engine::Vector3& position) { servantDeaths.push_back(position); }

    std::vector<engine::Vector3> servantDeaths;
};

}  // namespace holdout
