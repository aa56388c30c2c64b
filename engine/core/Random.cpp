/*
 * Produces random numbers from two unrelated sources. The static calls share one xorshift state,
 * which seeds itself from the clock on the first draw if nothing seeded it before; the float, disc
 * and sphere draws are all built on that state, so any call shifts the results of later ones.
 * SystemRandom instead keeps a 55-entry table per instance, filled by its constructor, and its
 * draws go through InternalSample, which updates the table as it reads it.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"
#include "engine/core/RunSeed.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

struct XorShift128 {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;
    bool seeded = false;

    // Each word is derived from the one before. Seed 0 still gives y = 1, so the state is never
    // all zero, a state from which xorshift would return nothing but zeros.
    void Seed(uint32_t seed) {
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
        seeded = true;
    }

    uint32_t Next() {
        if (!seeded) {
            // Folds the upper half of the 64-bit tick count into the lower, so both halves affect
            // the 32-bit seed.
            const auto ticks = static_cast<uint64_t>(Clock::UtcNowTicks());
            Seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
        }
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    // [0, span) without the bias of a plain modulo.
    uint32_t Below(uint32_t span) { return static_cast<uint32_t>((uint64_t{Next()} * span) >> 32); }
};

XorShift128& Generator() {
    static XorShift128 generator;
    return generator;
}

constexpr int mbig = std::numeric_limits<int>::max();
constexpr int mseed = 161803398;

// The generator's arithmetic is 32-bit and wraps; done in 64 bits and wrapped back here so no
// signed overflow happens.
int Wrap(int64_t value) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

} // namespace

void Random::InitState(int seed) { Generator().Seed(static_cast<uint32_t>(seed)); }

int Random::Range(int a, int b) {
    // Equal bounds return without a draw, so the shared sequence does not advance.
    if (a == b) {
        return a;
    }
    XorShift128& generator = Generator();
    // Unsigned arithmetic keeps a wide span from overflowing: from -2000000000 to 2000000000 it is
    // 4000000000, which an int can't hold.
    const auto ua = static_cast<uint32_t>(a);
    const auto ub = static_cast<uint32_t>(b);
    if (a < b) {
        return static_cast<int>(ua + generator.Below(ub - ua));
    }
    // Counts down from a, which stays included: Range(5, 2) has a span of 3, draws 0 to 2 and
    // gives 5, 4 or 3.
    return static_cast<int>(ua - generator.Below(ua - ub));
}

float Random::Range(float a, float b) {
    const float t = value();
    // This form gives exactly a at t = 0 and exactly b at t = 1; the clamp keeps rounding inside.
    const float r = a * (1.0f - t) + b * t;
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

float Random::value() {
    constexpr uint32_t mask = 0x7FFFFF;  // 23 bits divide into [0, 1] exactly
    return static_cast<float>(Generator().Next() & mask) / static_cast<float>(mask);
}

Vector3 Random::insideUnitSphere() {
    // Rejection keeps the density uniform; about half the draws are kept.
    while (true) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    // Too short a point has no reliable direction.
    constexpr float minSqrMagnitude = 1e-4f;
    // A point nearer the centre than 0.01 is drawn again, which also rules out dividing by zero.
    while (true) {
        const Vector3 p = insideUnitSphere();
        const float sqr = p.sqrMagnitude();
        if (sqr >= minSqrMagnitude) {
            const float inverse = 1.0f / std::sqrt(sqr);
            return Vector3(p.x * inverse, p.y * inverse, p.z * inverse);
        }
    }
}

SystemRandom::SystemRandom() : SystemRandom(RunSeed::SelfSeed(Clock::TickCount32())) {}

SystemRandom::SystemRandom(int seed) {
    // The absolute value of the lowest int does not fit an int, so the largest one stands in for
    // it. A seed and its negative give the same sequence.
    const int subtraction = (seed == std::numeric_limits<int>::min()) ? mbig : std::abs(seed);
    int mj = mseed - subtraction;
    seedArray[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once, in
        // scattered order: 21, 42, 8, 29 and so on.
        const int ii = (21 * i) % 55;
        seedArray[ii] = mk;
        mk = Wrap(int64_t{mj} - mk);
        if (mk < 0) {
            mk += mbig;
        }
        mj = seedArray[ii];
    }
    // Four passes mix the table in place, each entry less the one 31 places further on, wrapping
    // within 1 to 55: entry 1 uses 32, entry 25 uses 1.
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray[i] = Wrap(int64_t{seedArray[i]} - seedArray[1 + (i + 30) % 55]);
            if (seedArray[i] < 0) {
                seedArray[i] += mbig;
            }
        }
    }
    inext = 0;
    inextp = 21;
}

int SystemRandom::InternalSample() {
    int next = inext;
    int nextp = inextp;
    // Both positions wrap to 1, as slot 0 of the table is never used.
    if (++next >= 56) {
        next = 1;
    }
    if (++nextp >= 56) {
        nextp = 1;
    }
    int result = Wrap(int64_t{seedArray[next]} - seedArray[nextp]);
    // The largest int is lowered by one so that Sample stays below 1.
    if (result == mbig) {
        --result;
    }
    if (result < 0) {
        result += mbig;
    }
    seedArray[next] = result;
    inext = next;
    inextp = nextp;
    return result;
}

double SystemRandom::Sample() { return InternalSample() * (1.0 / mbig); }

// One sample has too few distinct values for a range wider than an int. A second draw picks the
// sign, giving -(mbig - 1) to mbig - 1; the shift and division then map that onto [0, 1).
double SystemRandom::SampleForLargeRange() {
    int result = InternalSample();
    const bool negative = InternalSample() % 2 == 0;
    if (negative) {
        result = -result;
    }
    double d = result;
    d += mbig - 1;
    d /= 2.0 * static_cast<double>(mbig) - 1.0;
    return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) {
        throw std::invalid_argument("SystemRandom::Next: maxValue must not be negative");
    }
    return static_cast<int>(Sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw std::invalid_argument("SystemRandom::Next: minValue must not exceed maxValue");
    }
    // Taken in 64 bits because the difference may exceed an int. A range up to mbig costs one
    // draw, a wider one two, which matters when a sequence must repeat.
    const int64_t range = int64_t{maxValue} - minValue;
    if (range <= mbig) {
        return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
    }
    return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() { return Sample(); }

} // namespace engine
