#pragma once

#include <optional>

namespace engine {

// The run's seed (--seed). While one is set, every generator that would seed itself from the
// clock (SystemRandom made without a seed, the game's own) takes the next of a sequence
// derived from it instead, so a seeded run replays whatever the hour it starts at. Without
// one, each keeps the clock's seed its caller gives. For the main thread only.
class RunSeed {
public:
    // Setting a seed starts its sequence anew; nullopt puts the clock back.
    static void Set(std::optional<int> seed);
    // The seed for a generator that seeds itself: the run's next one, or clockSeed when the
    // run has no seed.
    static int SelfSeed(int clockSeed);
};

} // namespace engine
