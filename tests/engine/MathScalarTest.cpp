/*
 * Pins the scalar helpers in Mathf to known values at the places where implementations tend to
 * differ: ties in rounding, signed zero, empty or reversed ranges, angles that cross 0 or 180, and
 * time steps of zero. The tests share no state. SmoothDamp carries its velocity from call to call
 * through a reference argument, so two of its tests step it in loops and check position and
 * velocity together.
 */
#include "MathTestSupport.h"

#include <type_traits>

using namespace engine;

namespace {

TEST(Mathf, RoundAndRoundToIntSendHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    // Exact ties go to the even side: 2.5 to 2, 3.5 to 4. The values just beside 2.5 go to their
    // nearest integer, and 1e7 is already whole because floats above 2^23 have no fraction.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, 0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-7.6f, -8.0f},
                          {1e7f, 1e7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded));
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, ApproximatelyAllowsOnlyRoundingErrorAtTheValuesSize) {
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // The tolerance grows with the values: a gap of 0.5 passes at 1e6, a ratio of 5e-7, while 0.01
    // fails at 1000, a ratio of 1e-5.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},  {1.0f, 1.00001f, false},       {0.0f, 0.0f, true},
        {0.0f, 1e-40f, false},       {1e6f, 1e6f + 0.5f, true},     {1000.0f, 1000.01f, false},
        {-1.0f, 1.0f, false},        {0.1f + 0.2f, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal);
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal);
    }
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, LerpAndInverseLerpClampTheirParameter) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f);
    // A reversed range still works: (5 - 4) / (2 - 4) = -0.5, clamped to 0. An empty range would
    // divide by zero, so it gives 0 too.
    EXPECT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, ClampMinAndMaxWorkInTheCommonTypeOfTheirArguments) {
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-2, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Min(2, 3.5f), 2.0f);
    EXPECT_EQ(Mathf::Max(-1.0f, -2.0f), -1.0f);
}

TEST(Mathf, MoveTowardsStepsByAtMostMaxDeltaAndStopsOnTarget) {
    struct Case {
        float current;
        float target;
        float maxDelta;
        float expected;
    };
    const Case cases[] = {{0.0f, 10.0f, 3.0f, 3.0f}, {9.0f, 10.0f, 3.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
                          {5.0f, 5.0f, 1.0f, 5.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.current << " -> " << c.target;
    }
}

TEST(Mathf, AngleHelpersTakeTheShortestTurn) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Differences land above -180 and up to +180, so an exact half turn reads +180 whichever way
    // it was written. For 10 to 350: 340 - 360 = -20.
    const Case cases[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                          {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f}, {720.0f, 30.0f, 30.0f},
                          {-90.0f, 90.0f, 180.0f}, {45.0f, -45.0f, -90.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 plus half of 20 is 360, not 0. MoveTowardsAngle, though,
    // returns the target as given on arrival, 10 rather than 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, RepeatWrapsAndPingPongBounces) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360.0f, 360.0f), 0.0f);
    // PingPong has a period of twice the length: 3 is one past the turn at 2, so it reads 1, and 5
    // wraps to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSpring) {
    // First steps of a 0.3 s spring at 50 frames a second, free and at 2 units a second.
    struct Step {
        float position;
        float velocity;
    };
    float free = 0.0f;
    float freeVelocity = 0.0f;
    const Step freeSteps[] = {{0.0079571f, 0.7780729f}, {0.0294723f, 1.3621441f}, {0.0610415f, 1.7884925f}};
    for (const Step& s : freeSteps) {
        free = Mathf::SmoothDamp(free, 1.0f, freeVelocity, 0.3f, 0.02f);
        EXPECT_NEAR(free, s.position, 1e-5f);
        EXPECT_NEAR(freeVelocity, s.velocity, 1e-4f);
    }
    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    // The speed limit caps the distance the spring feels at 2 * 0.3 = 0.6, so the first step is
    // 0.6 times the free one: 0.6 * 0.0079571 = 0.0047743.
    const Step limitedSteps[] = {{0.0047743f, 0.4668437f}, {0.0177214f, 0.8210012f}, {0.0368686f, 1.0896725f}};
    for (const Step& s : limitedSteps) {
        limited = Mathf::SmoothDamp(limited, 10.0f, limitedVelocity, 0.3f, 2.0f, 0.02f);
        EXPECT_NEAR(limited, s.position, 1e-5f);
        EXPECT_NEAR(limitedVelocity, s.velocity, 1e-4f);
    }
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    struct Case {
        float start;
        float target;
        float initialVelocity;
        float smoothTime;
        float maxSpeed;
        float deltaTime;
    };
    // Among these are a start speed of 40 that would carry past the target, a step of 0.25 s
    // longer than its 0.05 s smoothing, a start on the target, and a smoothing time of zero.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.3f, Mathf::Infinity, 0.02f},  {5.0f, -3.0f, 0.0f, 0.3f, Mathf::Infinity, 0.033f},
        {0.0f, 100.0f, 0.0f, 0.5f, 20.0f, 0.02f},          {0.0f, 1.0f, 40.0f, 0.3f, Mathf::Infinity, 0.02f},
        {0.0f, 1.0f, 0.0f, 0.05f, Mathf::Infinity, 0.25f}, {2.0f, 2.0f, 0.0f, 0.3f, Mathf::Infinity, 0.02f},
        {0.0f, 1.0f, 0.0f, 0.0f, Mathf::Infinity, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " v0 " << c.initialVelocity << " in "
                                        << c.smoothTime << " s, dt " << c.deltaTime);
        float position = c.start;
        float velocity = c.initialVelocity;
        const float direction = Mathf::Sign(c.target - c.start);
        for (int frame = 0; frame < 2000; ++frame) {
            position = Mathf::SmoothDamp(position, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            // Multiplying by the direction lets one check serve rising and falling cases; zero or
            // less means not yet past the target.
            ASSERT_LE((position - c.target) * direction, 0.0f) << "passed the target at frame " << frame;
        }
        EXPECT_NEAR(position, c.target, 1e-4f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(Mathf, SmoothDampHoldsStillWithNoTimeStep) {
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 5.0f, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    // On target with no time passed, a velocity taken as distance over time would be 0 / 0; it
    // must stay 0, not NaN.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
    };
    // Zero and negatives are not powers and give 0; a power is its own next. 1 << 30 is the
    // largest power a 32-bit int holds.
    const Case cases[] = {{0, false, 0}, {1, true, 1}, {2, true, 2}, {3, false, 4},
                          {64, true, 64}, {65, false, 128}, {-4, false, 0}, {1 << 30, true, 1 << 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    }
}

}  // namespace
