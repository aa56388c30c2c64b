// The game's own hit volumes: capsules fixed to bones, tested thick (cached per frame), thin
// and as spheres, and the two segment distances they stand on.

#include <gtest/gtest.h>

#include <cmath>

#include "../engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/MathEx.h"

namespace holdout {
namespace {

using engine::Vector3;

// ---- segment distances -------------------------------------------------------------------

TEST(MathExTest, APointTellsWhichPlaceOfTheSegmentIsNearest) {
    struct Case {
        Vector3 point;
        int place;
        float sqrDistance;
    };
    const Vector3 p1{0.0f, 0.0f, 0.0f};
    const Vector3 p2{4.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {{-1.0f, 2.0f, 0.0f}, MathEx::kAtFirst, 5.0f},   // before the start
        {{0.0f, 3.0f, 0.0f}, MathEx::kAtFirst, 9.0f},    // square above the start: c1 = 0
        {{6.0f, 0.0f, 1.0f}, MathEx::kAtSecond, 5.0f},   // past the end
        {{4.0f, 2.0f, 0.0f}, MathEx::kAtSecond, 4.0f},   // square above the end: c1 = c2
        {{1.5f, 0.0f, -2.0f}, MathEx::kBetween, 4.0f},   // beside the middle
    };
    for (const Case& c : cases) {
        int place = 0;
        EXPECT_FLOAT_EQ(MathEx::SqrDistancePointToSegment(c.point, p1, p2, place), c.sqrDistance);
        EXPECT_EQ(place, c.place) << c.point.x << "," << c.point.y;
    }
    int place = 0;
    EXPECT_FLOAT_EQ(MathEx::SqrDistancePointToSegment({3.0f, 4.0f, 0.0f}, p1, p1, place), 25.0f);
    EXPECT_EQ(place, MathEx::kAtFirst) << "a segment of no length";
}

TEST(MathExTest, TwoSegmentsMeetAtTheirNearestPoints) {
    struct Case {
        Vector3 start1, end1, start2, end2;
        float sqrDistance;
        Vector3 closest1, closest2;
    };
    const Case cases[] = {
        // Crossing at right angles one unit apart.
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 1.0f, {0, 0, 0}, {0, 0, 1}},
        // The second lies beyond the first's end: the first is clamped to its end.
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 4.0f, {1, 0, 0}, {3, 0, 0}},
        // The second's start is nearest, before the first's start.
        {{0, 0, 0}, {2, 0, 0}, {-1, 1, 0}, {-1, 3, 0}, 2.0f, {0, 0, 0}, {-1, 1, 0}},
        // Parallel, the second beyond the first's middle: from the second's start straight across.
        {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {5, 2, 0}, 4.0f, {1, 0, 0}, {1, 2, 0}},
        // Parallel and overlapping: from the first's start straight across.
        {{0, 0, 0}, {4, 0, 0}, {-2, 1, 0}, {2, 1, 0}, 1.0f, {0, 0, 0}, {0, 1, 0}},
        // Parallel and past the second's end.
        {{3, 0, 0}, {5, 0, 0}, {0, 1, 0}, {1, 1, 0}, 4.0f + 1.0f, {3, 0, 0}, {1, 1, 0}},
        // A long shot past a sphere's node of almost no length, across the shot's middle.
        {{0, 0, 0}, {0, 0, -31}, {0.5f, 0, -2}, {0.5f, 0.0001f, -2}, 0.25f, {0, 0, -2}, {0.5f, 0, -2}},
        // The same node seen from the other end of the shot.
        {{0, 0, -31}, {0, 0, 0}, {0.5f, 0, -2}, {0.5f, 0.0001f, -2}, 0.25f, {0, 0, -2}, {0.5f, 0, -2}},
    };
    for (const Case& c : cases) {
        Vector3 at1;
        Vector3 at2;
        EXPECT_FLOAT_EQ(MathEx::SqrDistanceSegmentToSegment(c.start1, c.end1, c.start2, c.end2, at1, at2), c.sqrDistance);
        EXPECT_EQ(at1, c.closest1);
        EXPECT_EQ(at2, c.closest2);
    }
}

// ---- nodes and colliders -----------------------------------------------------------------

class FastColliderTest : public enginetest::EngineTest {
protected:
    // A collider on a bone at the place, with one capsule per half-length given, along x.
    FastCollider* Collider(const Vector3& place, std::initializer_list<float> radii, float halfLength = 0.5f) {
        engine::GameObject* bone = engine::GameObject::Create("Bone");
        bone->transform().SetPosition(place);
        auto* collider = bone->AddComponent<FastCollider>();
        for (float radius : radii) {
            FastColliderNode node;
            node.Init("Node", &bone->transform());
            node.firstPt = {halfLength, 0.0f, 0.0f};
            node.lastPt = {-halfLength, 0.0f, 0.0f};
            node.radius = radius;
            collider->colliderNodes.push_back(node);
        }
        return collider;
    }

    // Shots along z, from the origin, one unit beside the capsules' axis unless told.
    const Vector3 start{0.0f, 1.0f, 0.0f};
    const Vector3 end{0.0f, 1.0f, 20.0f};
};

TEST_F(FastColliderTest, ANodeIsHitOnlyNearerThanItsRadiusAndTheThickness) {
    FastCollider* collider = Collider({0.0f, 0.0f, 10.0f}, {0.5f});
    struct Case {
        float thickness;
        bool hit;
    };
    // One unit from the axis: the radius 0.5 and the thickness must add up to more.
    for (const Case& c : {Case{0.4f, false}, Case{0.5f, false}, Case{0.51f, true}}) {
        Vector3 onShot;
        Vector3 onNode;
        EXPECT_EQ(collider->IsCylindricalIntersect(start, end, c.thickness, onShot, onNode), c.hit) << c.thickness;
    }
    Vector3 onShot;
    EXPECT_FALSE(collider->IsLineSegmentIntersect(start, end, onShot));
    EXPECT_TRUE(collider->IsLineSegmentIntersect({0.0f, 0.4f, 0.0f}, {0.0f, 0.4f, 20.0f}, onShot));
    EXPECT_EQ(onShot, Vector3(0.0f, 0.4f, 10.0f)) << "the thin test's point lies on the shot, not pulled back";
    EXPECT_FALSE(collider->IsSphereOverlapped({0.0f, 1.0f, 10.0f}, 0.5f)) << "exactly the two radii apart";
    EXPECT_TRUE(collider->IsSphereOverlapped({0.0f, 1.0f, 10.0f}, 0.51f));
}

TEST_F(FastColliderTest, AWallIgnoresTheShotsThickness) {
    FastCollider* wall = Collider({0.0f, 0.0f, 10.0f}, {0.5f});
    wall->isWall = true;
    Vector3 onShot;
    Vector3 onNode;
    EXPECT_FALSE(wall->IsCylindricalIntersect(start, end, 0.3f, onShot, onNode));
    EXPECT_FALSE(wall->IsCylindricalIntersect(start, end, 0.6f, onShot, onNode));
    EXPECT_TRUE(wall->IsCylindricalIntersect({0.0f, 0.3f, 0.0f}, {0.0f, 0.3f, 20.0f}, 0.3f, onShot, onNode));
}

TEST_F(FastColliderTest, OfTwoNodesHitTheFirstListedAnswersNotTheNearer) {
    FastCollider* collider = Collider({0.0f, 0.0f, 10.0f}, {0.2f});
    // A second node on a bone nearer the shooter, listed after the first.
    engine::GameObject* nearBone = engine::GameObject::Create("Near");
    nearBone->transform().SetPosition({0.0f, 1.0f, 3.0f});
    FastColliderNode nearNode;
    nearNode.Init("Near", &nearBone->transform());
    nearNode.radius = 0.2f;
    collider->colliderNodes.push_back(nearNode);
    Vector3 onShot;
    Vector3 onNode;
    ASSERT_TRUE(collider->IsCylindricalIntersect(start, end, 1.0f, onShot, onNode));
    EXPECT_NEAR(onShot.z, 10.0f - 0.4f, 1e-4f) << "the far node, listed first";
}

TEST_F(FastColliderTest, TheThickTestKeepsTheFramesCapsuleTheThinTestSeesTheMove) {
    FastCollider* collider = Collider({0.0f, 1.0f, 10.0f}, {0.3f});
    Frames(1);
    Vector3 onShot;
    Vector3 onNode;
    ASSERT_TRUE(collider->IsCylindricalIntersect(start, end, 0.0f, onShot, onNode));
    collider->transform().SetPosition({0.0f, 3.0f, 10.0f});
    EXPECT_TRUE(collider->IsCylindricalIntersect(start, end, 0.0f, onShot, onNode)) << "same frame, cached capsule";
    EXPECT_FALSE(collider->IsLineSegmentIntersect(start, end, onShot)) << "the thin test reads the bone afresh";
    Frames(1);
    EXPECT_FALSE(collider->IsCylindricalIntersect(start, end, 0.0f, onShot, onNode)) << "the next frame re-reads it";
}

TEST_F(FastColliderTest, AnInactiveColliderAnswersFalseWithZeroPoints) {
    FastCollider* collider = Collider({0.0f, 1.0f, 10.0f}, {0.3f});
    collider->isActive = false;
    Vector3 onShot = Vector3::one();
    Vector3 onNode = Vector3::one();
    EXPECT_FALSE(collider->IsCylindricalIntersect(start, end, 0.5f, onShot, onNode));
    EXPECT_EQ(onShot, Vector3::zero());
    EXPECT_EQ(onNode, Vector3::zero());
    onShot = Vector3::one();
    EXPECT_FALSE(collider->IsLineSegmentIntersect(start, end, onShot));
    EXPECT_EQ(onShot, Vector3::zero());
    EXPECT_FALSE(collider->IsSphereOverlapped({0.0f, 1.0f, 10.0f}, 1.0f));
    FastCollider* empty = Collider({0.0f, 1.0f, 10.0f}, {});
    EXPECT_FALSE(empty->IsCylindricalIntersect(start, end, 0.5f, onShot, onNode)) << "no nodes, no hit";
}

TEST_F(FastColliderTest, OnlyTheBonesXScaleScalesTheRadius) {
    struct Case {
        Vector3 scale;
        float worldRadius;
    };
    for (const Case& c : {Case{{2, 1, 1}, 0.6f}, Case{{1, 2, 1}, 0.3f}, Case{{1, 1, 2}, 0.3f}}) {
        FastCollider* collider = Collider({0.0f, 0.0f, 10.0f}, {0.3f});
        collider->transform().SetLocalScale(c.scale);
        EXPECT_FLOAT_EQ(collider->colliderNodes[0].GetWorldRadius(), c.worldRadius);
    }
    FastCollider* wide = Collider({0.0f, 0.0f, 10.0f}, {0.3f});
    wide->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(wide->colliderNodes[0].GetWorldFirstPt(), Vector3(1.0f, 0.0f, 10.0f)) << "the ends scale on every axis";
}

TEST_F(FastColliderTest, ANodeFollowsItsBonesTurn) {
    FastCollider* collider = Collider({0.0f, 1.0f, 10.0f}, {0.2f});
    collider->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    const FastColliderNode& node = collider->colliderNodes[0];
    EXPECT_NEAR(std::abs(node.GetWorldFirstPt().y - 1.0f), 0.5f, 1e-5f) << "the end turned off the x axis";
    EXPECT_NEAR(node.GetWorldCenter().y, 1.0f, 1e-5f);
}

TEST_F(FastColliderTest, AThickHitIsDrawnBackTwiceTheRadiusTowardsTheShooter) {
    FastCollider* collider = Collider({0.0f, 1.0f, 10.0f}, {0.25f});
    Vector3 onShot;
    Vector3 onNode;
    ASSERT_TRUE(collider->IsCylindricalIntersect(start, end, 0.1f, onShot, onNode));
    EXPECT_NEAR(onShot.z, 10.0f - 0.5f, 1e-4f) << "the nearest point of the line, 2 x 0.25 nearer";
    EXPECT_NEAR(onNode.z, 10.0f - 0.5f, 1e-4f);

    // Nearer the start than twice the radius: at the start, never behind the shooter.
    FastCollider* close = Collider({0.0f, 1.0f, 0.3f}, {0.25f});
    ASSERT_TRUE(close->IsCylindricalIntersect(start, end, 0.1f, onShot, onNode));
    EXPECT_EQ(onShot, start);
    EXPECT_EQ(onNode, start);

    // A shot from inside a long capsule strikes where it starts.
    FastCollider* around = Collider({0.0f, 1.0f, 0.0f}, {0.25f}, 3.0f);
    ASSERT_TRUE(around->IsCylindricalIntersect({2.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 20.0f}, 0.0f, onShot, onNode));
    EXPECT_EQ(onShot, Vector3(2.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace holdout
