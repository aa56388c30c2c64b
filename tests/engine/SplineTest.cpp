/*
 * Exercises a spline that turns a fraction of its length into a world position and a facing. Each
 * test starts with an empty spline on a fresh route object, adds points as vectors or as child
 * objects, and compares Length, Evaluate and Rotation with poses worked out by hand. Points are
 * read live: moving or destroying a point object, or moving the route, shows in the next call
 * without a rebuild step.
 */
#include "engine/spline/Spline.h"

#include "EngineFixture.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace enginetest;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class SplineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        route = GameObject::Create("Route");
        spline = route->AddComponent<Spline>();
    }
    GameObject* route = nullptr;
    Spline* spline = nullptr;
};

TEST_F(SplineTest, StraightLineIsReadByDistanceWhateverThePointSpacing) {
    spline->Add(Vector3(0, 0, 0));
    spline->Add(Vector3(2, 0, 0));
    spline->Add(Vector3(10, 0, 0));
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);
    // The fraction measures distance, not point index: 0.5 of length 10 gives x = 5 although the
    // middle point lies at x = 2. Fractions below 0 and above 1 clamp to the ends.
    const struct {
        float fraction;
        Vector3 position;
    } cases[] = {{0.0f, {0, 0, 0}}, {0.5f, {5, 0, 0}}, {0.15f, {1.5f, 0, 0}}, {1.0f, {10, 0, 0}}, {-1.0f, {0, 0, 0}}, {2.0f, {10, 0, 0}}};
    for (const auto& c : cases) {
        ExpectNear(spline->Evaluate(c.fraction), c.position, 1e-2f, std::to_string(c.fraction).c_str());
    }
    ExpectNear(spline->Rotation(0.3f) * Vector3::forward(), Vector3(1, 0, 0), 1e-3f, "faces along the line");
}

TEST_F(SplineTest, CurveRunsThroughItsPointsAndIsLongerThanItsChords) {
    spline->Add(Vector3(0, 0, 0));
    spline->Add(Vector3(5, 0, 5));
    spline->Add(Vector3(10, 0, 0));
    ExpectNear(spline->Evaluate(0.5f), Vector3(5, 0, 5), 1e-2f, "the middle point of a symmetric path");
    ExpectNear(spline->Rotation(0.5f) * Vector3::forward(), Vector3(1, 0, 0), 1e-3f, "level at its top");
    // Each chord is the square root of 50, about 7.07, so the length must lie between about 14.14
    // and 16.97.
    const float chords = 2.0f * Vector3::Distance(Vector3(0, 0, 0), Vector3(5, 0, 5));
    EXPECT_GT(spline->Length(), chords);
    EXPECT_LT(spline->Length(), chords * 1.2f);
}

TEST_F(SplineTest, PointsFollowTheirTransformsAndTheSplineObject) {
    GameObject* end = GameObject::Create("End");
    end->transform().SetParent(&route->transform());
    end->transform().SetLocalPosition(Vector3(0, 0, 4));
    spline->Add(Vector3(0, 0, 0));
    spline->AddChildren();
    EXPECT_NEAR(spline->Length(), 4.0f, 1e-3f);

    end->transform().SetLocalPosition(Vector3(0, 0, 8));
    EXPECT_NEAR(spline->Length(), 8.0f, 1e-3f);
    route->transform().SetPosition(Vector3(1, 0, 0));
    ExpectNear(spline->Evaluate(0.5f), Vector3(1, 0, 4), 1e-2f, "moved with its object");

    Object::DestroyImmediate(end);
    // With one point left there is no distance to divide by, so the fraction is ignored and
    // Evaluate gives that point, moved by the route to x = 1.
    EXPECT_EQ(spline->Length(), 0.0f) << "a destroyed point is left out";
    ExpectNear(spline->Evaluate(0.7f), Vector3(1, 0, 0), 1e-5f, "one point left");
}

TEST_F(SplineTest, EmptySplineSitsAtItsObject) {
    route->transform().SetPosition(Vector3(3, 2, 1));
    EXPECT_EQ(spline->Length(), 0.0f);
    ExpectNear(spline->Evaluate(0.5f), Vector3(3, 2, 1), 1e-5f, "no points");
    EXPECT_EQ(spline->Rotation(0.5f), route->transform().rotation());
}

}  // namespace
