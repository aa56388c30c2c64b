/*
 * Checks the quaternion and 4x4 matrix types against hand-worked turns and against each other. The
 * frame is left-handed with +y up and +z forward, angles are in degrees, and a product applies its
 * right factor first. Because q and -q are the same turn, and different Euler triples can be too,
 * results are often compared as rotations or by where they send a vector, within a tolerance. The
 * matrix tests build on the quaternions: they place points with position, rotation and scale, undo
 * the placement, and finish with camera and projection matrices.
 */
#include "MathTestSupport.h"

using namespace engine;
using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;

namespace {

const Vector3 sampleEulers[] = {{0, 0, 0},     {30, 0, 0},     {0, 45, 0},      {0, 0, 60},      {30, 45, 60},
                                {-20, 200, 5}, {80, -170, 90}, {370, -30, 725}, {120, 10, -40}, {-89, 359, 181}};

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 probe(0.3f, -1.2f, 2.0f);
    for (const Vector3& e : sampleEulers) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion yaw = Quaternion::AngleAxis(e.y, Vector3::up());
        const Quaternion pitch = Quaternion::AngleAxis(e.x, Vector3::right());
        const Quaternion roll = Quaternion::AngleAxis(e.z, Vector3::forward());
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(SameRotation(q, yaw * pitch * roll));
        EXPECT_TRUE(Near(q * probe, yaw * (pitch * (roll * probe))));
    }
}

TEST(Quaternion, PositiveAnglesTurnClockwiseSeenFromTheAxisTip) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The two-angle rows pin the order. With {90, 90, 0}, pitch takes forward to down and the yaw
    // about up leaves it there; yaw first would have ended at right.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},   // pitch down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},       // roll left
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << testing::PrintToString(c.euler);
    }
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, EulerAnglesReadBackEachInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 readBack;
    };
    // Readings wrap by whole turns: 765 - 720 = 45 and -30 + 360 = 330. Past the pole, pitch 100
    // becomes 180 - 100 = 80 with yaw and roll both moved by 180. At pitch 90 only yaw minus roll
    // matters (30 - 20 = 10), and at -90 only their sum (30 + 20 = 50).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{30, -45, 10}, {30, 315, 10}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 765, -30}, {0, 45, 330}},
        {{-0.001f, -0.001f, -0.001f}, {359.999f, 359.999f, 359.999f}},
        {{45, 180, 0}, {45, 180, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // past the pole the same turn reads with pitch folded back
        {{-100, 30, 0}, {280, 210, 180}},
        {{89.9f, 30, 20}, {89.9f, 30, 20}},
        {{-89.9f, 30, 20}, {270.1f, 30, 20}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},    // at the poles yaw and roll share an axis: roll reads 0
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(SameAngles(e, c.readBack, 0.01f));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(Quaternion, EulerAnglesRebuildTheRotationArbitrarilyCloseToThePoles) {
    for (const float pitch : {89.0f, 89.99f, 89.9999f, 90.0f, -89.9999f, -90.0f}) {
        for (const float yaw : {0.0f, 37.0f, -120.0f}) {
            for (const float roll : {0.0f, 15.0f, 200.0f}) {
                const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                // Near a pole yaw and roll can trade against each other, so the angles read back
                // may differ widely from the inputs. What must survive is the rotation they
                // rebuild, with a looser tolerance for float error there.
                EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.02f))
                    << pitch << ", " << yaw << ", " << roll;
            }
        }
    }
}

TEST(Quaternion, LookRotationFacesTheDirectionAndKeepsRightLevel) {
    const Vector3 directions[] = {Vector3::forward(), Vector3::back(),    Vector3::right(),     {1, 1, 1},
                                  {0, -1, 0.1f},      {-3, 0.5f, -2},     {0.001f, 0, -1}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::PrintToString(d));
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        // A level right vector means no roll about the view direction; up pointing above the
        // horizon rules out the upside-down answer that would also be level.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
        EXPECT_GT((q * Vector3::up()).y, 0.0f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // A zero vector has no direction to face, so the result falls back to no rotation.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // The second argument says which way up should lean: here the view is rolled until up lies
    // along right.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(SameAngles(Quaternion::LookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0}));
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenRotations) {
    const Vector3 axis(1, 2, 3);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(30, axis)), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(-40, axis), Quaternion::AngleAxis(60, axis)), 100.0f, 1e-3f);
    // 270 degrees one way is 90 the other, and Angle reports the shorter: 360 - 270 = 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(270, axis)), 90.0f, 1e-3f);
    // For so small a turn the dot product is cos(0.25 degrees), about 0.99999, where float has few
    // digits left to tell angles apart; hence the wider tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.5f, axis)), 0.5f, 2e-2f);
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 30)), 0.0f);

    float degrees = 0.0f;
    Vector3 back;
    Quaternion::AngleAxis(75, axis).ToAngleAxis(degrees, back);
    EXPECT_NEAR(degrees, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(back, axis.normalized()));
    Quaternion::identity().ToAngleAxis(degrees, back);
    EXPECT_EQ(degrees, 0.0f);
}

TEST(Quaternion, LerpClampsTakesTheShortWayAndNormalises) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b with the opposite sign. Its dot product with a is negative, about
    // -0.71, so blending without a sign flip would go the long way round.
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    for (const float t : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        const Quaternion lerped = Quaternion::Lerp(a, b, t);
        EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, t), lerped));
        // Slerp turns at an even rate, so t = 0.1 gives 9 degrees. Lerp does not: its normalised
        // blend would be at about 8.3 degrees there, and it meets Slerp at the halfway point
        // checked after the loop.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, t), a), 90.0f * t, 1e-2f);
    }
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, b, 0.5f), a), 45.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LerpUnclamped(a, b, 0.0f), a));
}

TEST(Quaternion, RotateTowardsTurnsByAtMostTheStep) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    // The two are 90 degrees apart: a step of 30 stops at 10 + 30 = 40, a step of 200 stops at the
    // target, and with no gap the target comes back unchanged.
    const Quaternion to = Quaternion::Euler(0, 100, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 40, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(Quaternion, ProductComposesRotationsRightToLeftAndInverseUndoes) {
    const Vector3 probe(1.5f, -0.25f, 4.0f);
    for (const Vector3& e : sampleEulers) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion a = Quaternion::Euler(e);
        const Quaternion b = Quaternion::Euler(e.z, e.x, e.y);
        EXPECT_TRUE(Near((a * b) * probe, a * (b * probe)));
        EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * probe), probe));
        EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
        EXPECT_NEAR((a * probe).magnitude(), probe.magnitude(), 1e-4f);
    }
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions have a zero cross product and so no single turning axis; a half turn
    // about any perpendicular one is accepted. The last row has the same direction at different
    // lengths, which must give no turn.
    const Case cases[] = {{Vector3::forward(), Vector3::right()}, {{1, 2, 3}, {-2, 0.5f, 1}},
                          {Vector3::up(), Vector3::down()},       {Vector3::right(), Vector3::left()},
                          {{0, 0, 2}, {0, 0, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        // An angle equal to that between the vectors shows that the shortest turn was taken,
        // without extra twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(Quaternion, EqualityAcceptsTheNegatedQuaternion) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_NE(q, Quaternion::Euler(10, 21, 30));
    EXPECT_EQ(q[3], q.w);
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// No scale is zero, since the tests invert these matrices. A matrix shows that an axis is mirrored
// but not which one; the last row flips x, and the rotation and scale read back must match the
// inputs with the sign on x.
const TrsCase trsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -60, 15}, {2, 2, 2}},
    {{3, -1, 2}, {10, 200, -35}, {0.5f, 3, 1.5f}},
    {{0, 5, 0}, {85, 40, 0}, {4, 1, 0.25f}},
    {{2, 0, -2}, {0, 30, 0}, {-1, 2, 1}},  // mirrored
};

TEST(Matrix4x4, TrsPlacesPointsAndItsInverseBringsThemBack) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-10, 7, 0.1f}};
    for (const TrsCase& c : trsCases) {
        SCOPED_TRACE(testing::PrintToString(c.euler) + " scale " + testing::PrintToString(c.scale));
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 localToWorld = Matrix4x4::TRS(c.position, rotation, c.scale);
        const Matrix4x4 worldToLocal = localToWorld.inverse();
        for (const Vector3& p : points) {
            const Vector3 world = localToWorld.MultiplyPoint3x4(p);
            EXPECT_TRUE(Near(world, c.position + rotation * Vector3::Scale(c.scale, p)));
            EXPECT_TRUE(Near(worldToLocal.MultiplyPoint3x4(world), p));
            EXPECT_TRUE(Near((worldToLocal * localToWorld).MultiplyPoint(p), p));
            EXPECT_TRUE(Near(localToWorld.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p)));
        }
        EXPECT_TRUE(SameRotation(localToWorld.rotation(), rotation));
        EXPECT_TRUE(Near(localToWorld.lossyScale(), c.scale));
        EXPECT_TRUE(Near(localToWorld.GetPosition(), c.position));
        EXPECT_NEAR(localToWorld.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
}

TEST(Matrix4x4, ParentTimesChildGivesTheChildsWorldPlacement) {
    const Matrix4x4 parent = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    const Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::Euler(0, 0, 90), {1, 1, 1});
    const Vector3 p(1, 0, 0);
    // Child: (1, 0, 0) rolls to (0, 1, 0) and moves to (0, 1, 1). Parent: the stretch leaves that
    // alone as x is 0, yaw turns it to (1, 1, 0), and the position brings it to (2, 3, 3).
    const Vector3 world = (parent * child).MultiplyPoint3x4(p);
    EXPECT_TRUE(Near(world, parent.MultiplyPoint3x4(child.MultiplyPoint3x4(p))));
    // Child's x points up (roll 90), its origin sits one unit ahead of the parent, which
    // faces +x in the world and stretches its own x only.
    EXPECT_TRUE(Near(world, {2, 3, 3}));
    EXPECT_TRUE(Near(parent.inverse().MultiplyPoint3x4(world), child.MultiplyPoint3x4(p)));
}

TEST(Matrix4x4, StoresColumnsContiguouslyForOpenGl) {
    const Matrix4x4 t = Matrix4x4::Translate({4, 5, 6});
    // Element (row, column) sits at row + 4 * column, so the translation in column 3 fills indices
    // 12 to 14.
    EXPECT_EQ(t.data()[12], 4.0f);
    EXPECT_EQ(t.data()[13], 5.0f);
    EXPECT_EQ(t.data()[14], 6.0f);
    EXPECT_EQ(t(0, 3), 4.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(4, 5, 6, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 4));
    EXPECT_EQ(t.transpose().GetColumn(0), Vector4(1, 0, 0, 4));
    Matrix4x4 m = Matrix4x4::identity();
    m.SetRow(1, {1, 2, 3, 4});
    EXPECT_EQ(m(1, 2), 3.0f);
    EXPECT_EQ(m * Vector4(1, 1, 1, 1), Vector4(1, 10, 1, 1));
    // A scale of 0 flattens y and cannot be undone; the zero matrix stands for no inverse.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, CameraViewAndProjectionMapTheFrustumToClipSpace) {
    // A camera at (0, 1, -10) looking along +z (world), 60 degrees tall, 2:1.
    const Matrix4x4 view = Matrix4x4::CameraView({0, 1, -10}, Quaternion::identity());
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 2, 0.5f, 100);
    const Matrix4x4 viewProjection = projection * view;
    // View space looks down -z, so a point 5 units ahead of the camera gets z = -5.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({0, 1, -5}), {0, 0, -5}));
    // From z = -10, the near plane 0.5 ahead lies at -9.5 and the far plane 100 ahead at 90; they
    // map to -1 and +1 after the divide by w.
    EXPECT_NEAR(viewProjection.MultiplyPoint({0, 1, -9.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(viewProjection.MultiplyPoint({0, 1, 90}).z, 1.0f, 1e-4f);
    // The top edge of the view at distance d lies at d * tan(30 degrees); the right edge twice as far out.
    const float d = 10.0f;
    const float top = d * std::tan(30.0f * Mathf::Deg2Rad);
    const Vector3 corner = viewProjection.MultiplyPoint({2 * top, 1 + top, -10 + d});
    EXPECT_NEAR(corner.x, 1.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-4f);
    // Turned to face +x, a point on the world's +x axis is straight ahead.
    const Matrix4x4 turned = Matrix4x4::CameraView(Vector3::zero(), Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(turned.MultiplyPoint3x4({7, 0, 0}), {0, 0, -7}));
    // LookAt gives the placement of something facing the target, not a view matrix, so its
    // rotation is the plain 45 degree yaw.
    EXPECT_TRUE(SameRotation(Matrix4x4::LookAt({0, 0, 0}, {5, 0, 5}).rotation(), Quaternion::Euler(0, 45, 0)));

    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 3, -1}), {1, 1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -3, -11}), {-1, -1, 1}));
}

}  // namespace
