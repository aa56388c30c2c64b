/*
 * Pins down the ranges and sequences of two random generators: Random, one shared state seeded by
 * InitState, and SystemRandom, whose objects each hold their own. Range tests draw many numbers
 * from a fixed seed and check the bounds and the set of values seen, so a run gives the same
 * result each time. The last tests cover SystemRandom made without a seed, which takes one from
 * RunSeed if that is set and from the clock if not. Both of those are global, so the RunSeeded
 * fixture resets them.
 */
#include "engine/core/Random.h"
#include "engine/core/Clock.h"
#include "engine/core/RunSeed.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using engine::Random;
using engine::SystemRandom;

namespace {

// Enough draws that an evenly spread generator practically cannot miss one of the few values a
// range test expects.
constexpr int drawCount = 20'000;

} // namespace

TEST(RandomRange, IntNeverReturnsTheUpperEndAndReachesEveryOtherValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < drawCount; ++i) {
        const int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // With equal ends there is nothing to draw, and the end itself is returned although the upper
    // end is normally left out.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(RandomRange, IntWithReversedEndsStaysAboveTheLowerOne) {
    Random::InitState(8);
    std::set<int> seen;
    for (int i = 0; i < drawCount; ++i) {
        seen.insert(Random::Range(3, 0));
    }
    // With the ends reversed the first argument stays included and the second left out, so
    // Range(3, 0) gives 1, 2 or 3 and not 0.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(RandomRange, IntCoversTheWholeInt32SpanWithoutOverflow) {
    Random::InitState(9);
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1'000; ++i) {
        // The span is 4294967295, too wide for an int, so hi - lo would overflow if worked out in
        // int.
        const int r = Random::Range(lo, hi);
        ASSERT_LT(r, hi);
        negative = negative || r < 0;
        positive = positive || r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomRange, FloatStaysWithinBothEndsInEitherOrder) {
    Random::InitState(10);
    for (int i = 0; i < drawCount; ++i) {
        const float r = Random::Range(0.5f, 2.5f);
        ASSERT_GE(r, 0.5f);
        // Unlike the int version, the float version may return its upper end.
        ASSERT_LE(r, 2.5f);
        const float reversed = Random::Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomRange, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    auto draw = [](int seed) {
        // Seeding inside the lambda restarts the shared state, so two calls with 123 must give the
        // same 16 numbers.
        Random::InitState(seed);
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) {
            out.push_back(Random::Range(0, 1'000'000));
        }
        return out;
    };
    EXPECT_EQ(draw(123), draw(123));
    EXPECT_NE(draw(123), draw(124));
}

TEST(RandomRange, PointsFillTheUnitBallDiscAndSphere) {
    Random::InitState(11);
    bool sawNegativeZ = false;
    bool sawPositiveZ = false;
    for (int i = 0; i < drawCount; ++i) {
        const engine::Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        const engine::Vector2 disc = Random::insideUnitCircle();
        ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
        const engine::Vector3 on = Random::onUnitSphere();
        // Points on the sphere need a tolerance for rounding, while those inside the ball and disc
        // must never exceed 1 at all.
        ASSERT_NEAR(on.sqrMagnitude(), 1.0f, 1e-5f);
        // A cap beyond 0.9 is 5% of the sphere, about 1,000 of the 20,000 points if they are
        // evenly spread, so missing either cap means a lopsided distribution.
        sawNegativeZ = sawNegativeZ || on.z < -0.9f;
        sawPositiveZ = sawPositiveZ || on.z > 0.9f;
    }
    EXPECT_TRUE(sawNegativeZ && sawPositiveZ);
}

// Sequences worked out step by step from the subtractive algorithm (seed array of 56,
// 161803398, inext 0 and inextp 21), independently of this implementation.
TEST(SystemRandomSequence, SeededSequencesMatchTheSubtractiveGenerator) {
    struct Case {
        int seed;
        std::array<int, 5> next;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    };
    for (const Case& c : cases) {
        SystemRandom random(c.seed);
        for (const int expected : c.next) {
            EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
        }
    }
    // The seed's sign is dropped; the most negative seed acts as the largest.
    SystemRandom lowest(std::numeric_limits<int>::min());
    // -2147483648 has no positive counterpart in int, so it is expected to behave as 2147483647.
    SystemRandom highest(std::numeric_limits<int>::max());
    // The first two numbers equal those of seed 0 and only the third differs, 1649316172 against
    // 1649316166, so two draws would not tell these seeds apart.
    const std::array<int, 3> extreme = {1559595546, 1755192844, 1649316172};
    for (const int expected : extreme) {
        EXPECT_EQ(lowest.Next(), expected);
        EXPECT_EQ(highest.Next(), expected);
    }
    SystemRandom negative(-42);
    EXPECT_EQ(negative.Next(), 1434747710);

    SystemRandom dice(1);
    // Next(1, 7) leaves out the 7, which makes it a six-sided die.
    const std::array<int, 10> rolls = {2, 1, 3, 5, 4, 3, 3, 6, 1, 4};
    for (const int expected : rolls) {
        EXPECT_EQ(dice.Next(1, 7), expected);
    }
    SystemRandom doubles(12345);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.06674693481379511);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.07015950887937075);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.7747651351498278);
}

TEST(SystemRandomRange, NextNeverReturnsTheUpperEnd) {
    SystemRandom random(2024);
    std::set<int> seen;
    for (int i = 0; i < drawCount; ++i) {
        // All the drawing methods take turns on one generator, so each must keep its bounds
        // whatever the others did to the shared state.
        const int r = random.Next(-1, 2);
        ASSERT_GE(r, -1);
        ASSERT_LT(r, 2);
        seen.insert(r);
        const int m = random.Next(3);
        ASSERT_GE(m, 0);
        ASSERT_LT(m, 3);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LT(random.Next(), std::numeric_limits<int>::max());
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    // Ranges of no width are valid and return their lower end; only reversed or negative bounds
    // throw.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
}

TEST(SystemRandomRange, RangesWiderThanInt32UseBothHalves) {
    SystemRandom random(77);
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1'000; ++i) {
        // A plain Next() is never negative and stays below the int maximum, so a single one cannot
        // cover this span. Seeing both signs shows that the wide range is really used.
        const int r = random.Next(lo, hi);
        ASSERT_LT(r, hi);
        negative = negative || r < 0;
        positive = positive || r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(SystemRandomRange, RejectsReversedOrNegativeBounds) {
    SystemRandom random(1);
    // Stricter than Random::Range, which accepts reversed ends. The form with one argument counts
    // from 0, so a negative bound is reversed too.
    EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

namespace {

// The first draws of generators made without a seed, one after another, at the given clock.
std::vector<int> SelfSeededDraws(int64_t utcTicks) {
    engine::Clock::SetFixed(utcTicks);
    std::vector<int> draws;
    for (int made = 0; made < 3; ++made) {
        SystemRandom random;
        draws.push_back(random.Next());
        draws.push_back(random.Next());
    }
    return draws;
}

// The run's seed set for one test, and the clock back to the system's after it.
class RunSeeded : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so neither the seed nor the fixed clock leaks into later
    // tests.
    void TearDown() override {
        engine::RunSeed::Set(std::nullopt);
        engine::Clock::UseSystemClock();
    }
};

constexpr int64_t someMoment = 639'000'000'000'000'000;

} // namespace

TEST_F(RunSeeded, GeneratorsMadeWithoutASeedReplayWhateverTheClock) {
    engine::RunSeed::Set(5);
    const std::vector<int> first = SelfSeededDraws(someMoment);
    // Setting the same seed again starts the series of generator seeds over; otherwise these three
    // generators would continue it.
    engine::RunSeed::Set(5);
    // Just over four seconds later, so a seed that still depended on the clock would show as a
    // different list.
    const std::vector<int> later = SelfSeededDraws(someMoment + 4 * engine::Clock::TicksPerSecond + 12'345);
    EXPECT_EQ(first, later);
    // Each generator made has its own sequence, and another seed gives other sequences.
    EXPECT_NE(first[0], first[2]);
    EXPECT_NE(first[2], first[4]);
    engine::RunSeed::Set(6);
    EXPECT_NE(SelfSeededDraws(someMoment), first);
}

TEST_F(RunSeeded, WithoutARunSeedTheClockSeeds) {
    EXPECT_EQ(engine::RunSeed::SelfSeed(1234), 1234);
    engine::Clock::SetFixed(someMoment);
    SystemRandom fromClock;
    // The clock is fixed, so the tick count read here is the one the generator above took as its
    // seed.
    SystemRandom fromTicks(engine::Clock::TickCount32());
    EXPECT_EQ(fromClock.Next(), fromTicks.Next());
    engine::RunSeed::Set(5);
    // With a run seed set, the fallback passed in is no longer returned as it is; clearing the
    // seed brings that back.
    EXPECT_NE(engine::RunSeed::SelfSeed(1234), 1234);
    engine::RunSeed::Set(std::nullopt);
    EXPECT_EQ(engine::RunSeed::SelfSeed(1234), 1234);
}
