#pragma once
// The flyer, on one of the scene's fly routes.

#include "game/enemies/ZombieStandInKind.h"

namespace holdout {

class ZombieDesmodus : public ZombieStandInKind {
public:
    // Takes the route that starts at that spawn point.
    void SetRoute(int spawnPointIndex) override { routeIndex = spawnPointIndex; }

    int routeIndex = 0;
};

}  // namespace holdout
