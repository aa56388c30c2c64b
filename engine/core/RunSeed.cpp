/*
 * Hands out seeds made by mixing the run's seed with a count of those already taken, so results
 * depend on the order in which generators ask.
 */
#include "engine/core/RunSeed.h"

#include <cstdint>

namespace engine {

namespace {

struct RunSeedState {
    std::optional<int> seed;
    uint64_t taken = 0;
};

RunSeedState& State() {
    static RunSeedState state;
    return state;
}

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void RunSeed::Set(std::optional<int> seed) { State() = RunSeedState{seed, 0}; }

int RunSeed::SelfSeed(int clockSeed) {
    RunSeedState& state = State();
    if (!state.seed) {
        return clockSeed;
    }
    // The seed fills the upper 32 bits and the count the lower: seed 1 on its third call gives (1
    // << 32) + 2. The mask below keeps the result from being negative.
    const uint64_t key = (uint64_t{static_cast<uint32_t>(*state.seed)} << 32) + state.taken++;
    return static_cast<int>(Mix(key) & 0x7FFFFFFF);
}

} // namespace engine
