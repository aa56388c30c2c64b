#pragma once
// The zombie that crawls along the ceiling on one of the scene's crawl routes.

#include "game/enemies/ZombieStandInKind.h"

namespace holdout {

class ZombieCrawlCeiling : public ZombieStandInKind {
public:
    // Takes the route that starts at that spawn point.
    void SetRoute(int spawnPointIndex) override { routeIndex = spawnPointIndex; }

    int routeIndex = 0;
};

}  // namespace holdout
