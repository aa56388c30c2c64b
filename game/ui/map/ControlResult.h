#pragma once
// The result screen until it is built: it counts its preparations and shows.

#include <map>

#include "engine/core/GameObject.h"
#include "game/core/framework/GameStatic.h"

namespace holdout {

class ControlResult : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void ShowMe() { ++shows; }

    int inits = 0;
    int shows = 0;
    // Bullets fired in this battle, per weapon id; they heat the weapons afterwards.
    static inline GameStatic<std::map<int, int>> dicBulShtCo{"ControlResult.dicBulShtCo"};
    // The battle's headshots in a row (a body or limb hit ends the row), its headshots and its kills.
    static inline GameStatic<int> headShotContinuously{"ControlResult.headShotContinuously"};
    static inline GameStatic<int> headShots{"ControlResult.headShots"};
    static inline GameStatic<int> zombieKilled{"ControlResult.zombieKilled"};
};

}  // namespace holdout
