/*
 * Passes the call on to the battle; without a Gameplay instance nothing happens.
 */
#include "game/enemies/ZombieTroll.h"

#include "game/core/battle/Gameplay.h"

namespace holdout {

void ZombieTroll::CallServants() {
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->TrollCallServant();
    }
}

}  // namespace holdout
