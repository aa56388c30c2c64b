/*
 * Pins down the vector types: axis convention, tolerant equality, arithmetic, lengths, angles,
 * interpolation, projection and damping. Most checks are single calls with results worked out by
 * hand, while the damping test runs whole simulations frame by frame. EXPECT_EQ on vectors goes
 * through their own operator==, which forgives tiny differences, so expected values need not match
 * to the last bit. Tables of cases are walked under SCOPED_TRACE, which names the failing row.
 */
#include "MathTestSupport.h"

using namespace engine;
using mathtest::Near;

namespace {

// The cyclic products fix the sign of Cross: right x up gives forward, and swapping the operands
// would give back. SignedAngle and the winding of mesh triangles depend on the same sign. The dot
// product is 4 - 10 + 18 = 12.
TEST(Vector3, AxesFormALeftHandedFrame) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    const Vector3 a(1, 2, 3);
    // A difference of 1e-6 per component counts as equal and 2e-5 does not. Other tests compare
    // computed vectors with EXPECT_EQ and rely on this slack, so tightening the operator could
    // break them.
    EXPECT_EQ(a, a + Vector3(1e-6f, -1e-6f, 0));
    EXPECT_NE(a, a + Vector3(2e-5f, 0, 0));
    EXPECT_EQ(Vector2(1, 1), Vector2(1, 1.000001f));
    EXPECT_NE(Vector2(1, 1), Vector2(1, 1.0001f));
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v(1, 2, 3);
    // Step by step: (2, 3, 4), then (4, 6, 8), then (3, 5, 7), and dividing by 0.5 doubles that to
    // (6, 10, 14).
    v += Vector3(1, 1, 1);
    v *= 2.0f;
    v -= Vector3::one();
    v /= 0.5f;
    EXPECT_EQ(v, Vector3(6, 10, 14));
    EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(1, 2, 3) * 2.0f);
    EXPECT_EQ(Vector3(4, 6, 8) / 2.0f, Vector3(2, 3, 4));
    // Writing through the index must change the named member, so the operator has to return a
    // reference and not a value.
    v[1] = -1.0f;
    EXPECT_EQ(v.y, -1.0f);
    EXPECT_EQ(v[2], 14.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 0, -1}), Vector3(2, 0, -3));
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, 0}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, 0}), Vector3(3, 5, 0));
    // Widening to three dimensions is implicit and sets z to 0. Going back drops z and has to be
    // asked for by name.
    const Vector3 fromFlat = Vector2(1, 2);
    EXPECT_EQ(fromFlat, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2::FromVector3({1, 2, 3}), Vector2(1, 2));
}

TEST(Vector3, LengthsAndNormalising) {
    EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector3(0, 0, 5).normalized(), Vector3::forward());
    // A vector this short has no dependable direction, so it normalises to zero instead of being
    // scaled up to length 1.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, -2, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
    EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // The length is 10 and the limit 5, so each component is halved. The next line is already
    // within the limit and must come back unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 5), Vector3(0, 1, 0));
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
}

TEST(Vector3, AngleIsUnsignedInDegreesAndSignedAngleTakesTheAxisSign) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
        float signedAboutUp;
    };
    // The sign follows the cross product measured against the axis. Forward x right points up,
    // giving +90; (1, 0, 0) x (1, 0, 1) points down, giving -45. Opposite vectors have a zero
    // cross product and count as positive, and a zero vector gives 0 where a division by its
    // length would give NaN.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90, 90},   {Vector3::forward(), Vector3::left(), 90, -90},
        {Vector3::forward(), Vector3::back(), 180, 180},  {{1, 0, 0}, {1, 0, 1}, 45, -45},
        {{2, 0, 0}, {5, 0, 0}, 0, 0},                     {Vector3::zero(), Vector3::right(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-3f);
    // In two dimensions counterclockwise is positive, so turning from +x to -y is -90.
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-3f);
}

TEST(Vector3, LerpClampsAndMoveTowardsNeverPassesTheTarget) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, -10, 20);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 10));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), b * 2.0f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
    // Only 1 is left and the step is 3, so the result is the target itself. The next line starts
    // on the target, where dividing by the remaining distance would be 0/0.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 3), Vector3(0, 0, 10));
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 7), Vector2(2, 2));
}

TEST(Vector3, ProjectionAndReflection) {
    struct Case {
        Vector3 v;
        Vector3 normal;
        Vector3 projected;
        Vector3 onPlane;
    };
    // Projection divides by the normal's squared length: for (1, 1, 0) on (1, 0, 1) the dot
    // product 1 over 2 gives half the normal. The plane part is what remains, so the two results
    // add up to v. A zero normal projects to zero and leaves v whole.
    const Case cases[] = {
        {{3, 4, 5}, Vector3::up(), {0, 4, 0}, {3, 0, 5}},
        {{3, 4, 5}, {0, 10, 0}, {0, 4, 0}, {3, 0, 5}},  // the normal's length does not matter
        {{1, 1, 0}, {1, 0, 1}, {0.5f, 0, 0.5f}, {0.5f, 1, -0.5f}},
        {{1, 2, 3}, Vector3::zero(), Vector3::zero(), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.v) + " on " + testing::PrintToString(c.normal));
        EXPECT_TRUE(Near(Vector3::Project(c.v, c.normal), c.projected));
        EXPECT_TRUE(Near(Vector3::ProjectOnPlane(c.v, c.normal), c.onPlane));
    }
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, {0, 1}), Vector2(1, 1));
}

TEST(Vector3, SmoothDampMatchesTheScalarSpringAndNeverOvershoots) {
    // Along one axis the vector spring is the scalar one.
    Vector3 position(0, 0, 0);
    Vector3 velocity;
    float scalar = 0.0f;
    float scalarVelocity = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        // The velocity is passed by reference and carries the spring's state from one frame to the
        // next, so each simulation needs its own variable that nothing else resets.
        position = Vector3::SmoothDamp(position, {0, 0, 10}, velocity, 0.3f, 20.0f, 0.02f);
        scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 0.3f, 20.0f, 0.02f);
        ASSERT_NEAR(position.z, scalar, 1e-4f);
        ASSERT_NEAR(velocity.z, scalarVelocity, 1e-3f);
    }
    // Started from rest or moving at the target, the spring runs straight at it and stops on it.
    struct Case {
        Vector3 start;
        Vector3 target;
        float initialSpeed;
        float smoothTime;
        float deltaTime;
    };
    // The rows include a start already on the target, a time step ten times the smooth time (0.5
    // against 0.05), and a speed of 40 towards a target 1 away, which would cover 0.8 in the first
    // frame if unbraked.
    const Case cases[] = {
        {{0, 0, 0}, {3, -4, 12}, 0, 0.3f, 0.02f},
        {{5, 5, 5}, {-1, 2, 0}, 0, 0.2f, 0.033f},
        {{0, 1, 0}, {0, 1, 0}, 0, 0.3f, 0.02f},
        {{0, 0, 0}, {1, 1, 1}, 0, 0.05f, 0.5f},
        {{0, 0, 0}, {0, 0, 1}, 40, 0.3f, 0.02f},
        {{2, 0, 2}, {-2, 0, -2}, 15, 0.5f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start) + " -> " + testing::PrintToString(c.target));
        const Vector3 overall = c.target - c.start;
        Vector3 p = c.start;
        Vector3 v = overall.normalized() * c.initialSpeed;
        for (int frame = 0; frame < 1000; ++frame) {
            p = Vector3::SmoothDamp(p, c.target, v, c.smoothTime, c.deltaTime);
            // Short of the target, p - target points against the overall direction and the product
            // is negative; on it, zero. With the target at 10 and p at 8 it is -2 * 10 = -20,
            // while p at 11 would give +10.
            ASSERT_LE(Vector3::Dot(p - c.target, overall), 0.0f) << "passed the target at frame " << frame;
            // The cross product's length is the distance from the line times the length of
            // overall, so longer moves are held to a tighter distance.
            ASSERT_LT(Vector3::Cross(p - c.start, overall).magnitude(), 1e-3f) << "left the line at frame " << frame;
        }
        EXPECT_EQ(p, c.target);
        EXPECT_EQ(v, Vector3::zero());
    }
    // A spring thrown sideways still settles on the target.
    Vector3 thrown(5, 5, 5);
    Vector3 thrownVelocity(30, 0, -30);
    for (int frame = 0; frame < 1000; ++frame) {
        thrown = Vector3::SmoothDamp(thrown, {-1, 2, 0}, thrownVelocity, 0.2f, 0.033f);
    }
    // Sideways speed takes the point off the straight line, so neither the line nor the overshoot
    // check applies and only the resting place is compared.
    EXPECT_TRUE(Near(thrown, {-1, 2, 0}));
    Vector2 flat(0, 0);
    Vector2 flatVelocity;
    for (int frame = 0; frame < 500; ++frame) {
        flat = Vector2::SmoothDamp(flat, {4, 3}, flatVelocity, 0.3f, 0.02f);
    }
    EXPECT_EQ(flat, Vector2(4, 3));
}

}  // namespace
