#pragma once
// The game's sounds, as far as the battle flow plays them.
//
// Until the sound manager exists it plays nothing and counts what it was asked to play.

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class SoundManager : public SingletonMono<SoundManager> {
public:
    void ZombieAppear() { ++zombieAppearPlayed; }

    int zombieAppearPlayed = 0;
};

}  // namespace holdout
