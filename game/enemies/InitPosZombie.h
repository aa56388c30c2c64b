#pragma once
// The scene's zombie start points, until they are built: only its place as the one instance,
// whose timed routines leaving a battle stops.

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class InitPosZombie : public SingletonMono<InitPosZombie> {};

}  // namespace holdout
