#pragma once
// The player in battle, as far as the battle flow asks today: whether the player is dead, and
// the fire ability whose damage each battle sets.
//
// Until the player exists it never dies; the player's issue replaces this class whole.

#include "engine/core/GameObject.h"
#include "game/config/tables/ConfigSkillSpAb.h"

namespace holdout {

// An ability of the player with its table row.
struct SpAbFireEnvir {
    SkillSpAbConfig fireSpABConfig;
};

class PlayerController : public engine::Behaviour {
public:
    // Its hit points are gone; releases of zombies wait while it holds.
    bool isDead() const { return dead; }
    // The death has been dealt with (the revive offer or the result): no zombie starts any more.
    bool AlreadyDead() const { return alreadyDead; }

    // Set by the player's hit handling; tests set them directly.
    bool dead = false;
    bool alreadyDead = false;
    // The fire ability the fuel tanks of the battle scene set off.
    SpAbFireEnvir spAbFireEnvir;
};

}  // namespace holdout
