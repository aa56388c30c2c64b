/*
 * Checks the colour, rectangle, box, ray and plane types with small cases worked out by hand. Box
 * sizes are passed in full and kept as half sizes in extents; rays have their direction
 * normalised, so distances along them are in world units. The edge rules differ by type: a
 * rectangle leaves out its maximum edges, while a box takes in its whole surface.
 */
#include "MathTestSupport.h"

using namespace engine;
using mathtest::Near;

namespace {

TEST(Color, KeepsChannelsAboveOneUntilConvertedToBytes) {
    const Color bright = Color(0.8f, 0.5f, 0.25f) * 2.0f;
    EXPECT_FLOAT_EQ(bright.r, 1.6f);
    EXPECT_FLOAT_EQ(bright.a, 2.0f);
    const Color sum = Color::white() + Color::red();
    EXPECT_EQ(sum, Color(2, 1, 1, 2));
    EXPECT_EQ(Color(2, 0.5f, 1, 1) * Color(0.5f, 2, 1, 0.5f), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(Color(2, 2, 2, 2) / 4.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::white() - Color::gray(), Color(0.5f, 0.5f, 0.5f, 0));

    // Conversion clamps to 0..1 first, so 1.6 becomes 255 and -0.2 becomes 0; 0.5 * 255 = 127.5
    // rounds up to 128.
    const Color32 bytes = Color(1.6f, 0.5f, -0.2f, 1).ToRGBA8();
    EXPECT_EQ(bytes.r, 255);
    EXPECT_EQ(bytes.g, 128);
    EXPECT_EQ(bytes.b, 0);
    EXPECT_EQ(bytes.a, 255);
}

TEST(Color, LerpClampsItsParameter) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), -1.0f), Color::clear());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(1, 1, 1, 1), 2.0f), Color(2, 2, 2, 1));
}

TEST(Color, HexFormsReadAndWriteLabelMarkupColours) {
    struct Case {
        const char* text;
        bool valid;
        Color32 bytes;
    };
    // Exactly six or eight hex digits in either case, without '#'. With six, alpha is 255.
    const Case cases[] = {
        {"ff8000", true, {255, 128, 0, 255}}, {"FF8000", true, {255, 128, 0, 255}},
        {"00ff0080", true, {0, 255, 0, 128}}, {"ff80", false, {}},
        {"gg0000", false, {}},                {"#ff0000", false, {}},
        {"", false, {}},                      {"ff00001", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> color = Color::FromHex(c.text);
        // Fatal on a mismatch, since the bytes below are read through the optional and that is
        // undefined when it is empty.
        ASSERT_EQ(color.has_value(), c.valid);
        if (c.valid) {
            const Color32 bytes = color->ToRGBA8();
            EXPECT_EQ(bytes.r, c.bytes.r);
            EXPECT_EQ(bytes.g, c.bytes.g);
            EXPECT_EQ(bytes.b, c.bytes.b);
            EXPECT_EQ(bytes.a, c.bytes.a);
        }
    }
    EXPECT_EQ(Color::FromHex("1a2b3c")->ToHex(), "1A2B3C");
    // Channels are clamped as for bytes, so 2 is written FF, and alpha is left out.
    EXPECT_EQ(Color(2, 0, 0.5f).ToHex(), "FF0080");
}

TEST(Rect, ContainsItsMinimumEdgesButNotItsMaximumOnes) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(r.size(), Vector2(100, 50));
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Half-open edges let neighbouring rectangles share a border without both claiming a point on
    // it: x = 110 is outside, x = 10 is inside.
    const Case cases[] = {{{10, 20}, true}, {{109.9f, 69.9f}, true}, {{110, 30}, false},
                          {{50, 70}, false}, {{9.9f, 30}, false},    {{60, 45}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    }
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 50, 50)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 10, 10)));  // only touching
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // A negative width reaches to the left: 10 - 4 = 6 is the true minimum.
    EXPECT_EQ(Rect(10, 10, -4, 2).xMin(), 6.0f);
}

TEST(Bounds, EncapsulateGrowsToTakeInPointsAndBoxes) {
    Bounds b({1, 1, 1}, Vector3::zero());
    b.Encapsulate(Vector3(3, -1, 1));
    EXPECT_EQ(b.min(), Vector3(1, -1, 1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    b.Encapsulate(Vector3(2, 0, 1));  // already inside: no change
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans (-1, -1, 4) to (1, 1, 6), so the union moves the minimum in x and the maximum
    // in z.
    b.Encapsulate(Bounds({0, 0, 5}, {2, 2, 2}));
    EXPECT_EQ(b.min(), Vector3(-1, -1, 1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 6));
    EXPECT_EQ(b.center, Vector3(1, 0, 3.5f));
    EXPECT_EQ(b.size(), Vector3(4, 2, 5));
    // Expand adds to the full size, so 2 means 1 on either side.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(6, 4, 7));
    b.Expand(Vector3(0, 2, 0));
    EXPECT_EQ(b.extents, Vector3(3, 3, 3.5f));
}

TEST(Bounds, ContainsClosestPointAndDistance) {
    const Bounds b(Vector3::zero(), {2, 4, 6});
    struct Case {
        Vector3 point;
        bool inside;
        Vector3 closest;
        float sqrDistance;
    };
    // Half sizes are 1, 2 and 3. For {2, 3, -5} the nearest corner is {1, 2, -3}, and the squared
    // gaps add up to 1 + 1 + 4 = 6. A point on the corner counts as inside.
    const Case cases[] = {
        {{0, 0, 0}, true, {0, 0, 0}, 0},          {{1, 2, 3}, true, {1, 2, 3}, 0},
        {{3, 0, 0}, false, {1, 0, 0}, 4},         {{2, 3, -5}, false, {1, 2, -3}, 6},
        {{0.5f, -2.5f, 0}, false, {0.5f, -2, 0}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(b.Contains(c.point), c.inside);
        EXPECT_EQ(b.ClosestPoint(c.point), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.point), c.sqrDistance);
    }
    // This box covers x from 1 to 2 and merely touches b at x = 1, which counts, unlike with
    // Rect::Overlaps.
    EXPECT_TRUE(b.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({3, 0, 0}, {1, 1, 1})));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds b({0, 0, 10}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // The near face is at z = 9. In the last row the ray meets x = -1 and z = 9 together after
    // moving 3 along both axes, a length of 3 * sqrt(2).
    const Case cases[] = {
        {Ray({0, 0, 0}, Vector3::forward()), true, 9},
        {Ray({0, 0, 0}, {0, 0, 7}), true, 9},  // direction length does not matter
        {Ray({0, 5, 10}, Vector3::down()), true, 4},
        {Ray({0, 0, 0}, Vector3::back()), false, 0},
        {Ray({0, 2, 0}, Vector3::forward()), false, 0},
        {Ray({0, 0, 10}, Vector3::right()), true, -1},  // from inside: the entry lies behind
        {Ray({-4, 0, 6}, {1, 0, 1}), true, 3 * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ray.origin) + " along " + testing::PrintToString(c.ray.direction));
        float distance = 0.0f;
        ASSERT_EQ(b.IntersectRay(c.ray, distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

TEST(Plane, RaycastFindsTheCrossingAheadOfTheRay) {
    const Plane floor(Vector3::up(), Vector3(0, 1, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    const Case cases[] = {
        {Ray({0, 5, 0}, Vector3::down()), true, 4},
        {Ray({0, 5, 0}, {0, -1, 1}), true, 4 * std::sqrt(2.0f)},
        {Ray({0, 5, 0}, Vector3::up()), false, -4},  // the plane is behind
        {Ray({0, 5, 0}, Vector3::right()), false, 0},  // parallel
        {Ray({3, -1, 2}, Vector3::up()), true, 2},
        {Ray({0, 1, 0}, Vector3::down()), false, 0},  // starting on the plane is no crossing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ray.origin) + " along " + testing::PrintToString(c.ray.direction));
        // Starts at 99 because enter is checked on misses too: Raycast must write 0 when parallel
        // and the negative distance when the plane is behind.
        float enter = 99.0f;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hit) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 1.0f, 1e-4f);
        }
    }
}

TEST(Plane, SidesDistancesAndThreePointNormal) {
    const Plane floor(Vector3(0, 2, 0), Vector3(5, 1, 5));
    EXPECT_EQ(floor.normal, Vector3::up());
    // Points on the plane satisfy dot(normal, p) + distance = 0, so height 1 gives -1, and a point
    // at height 4 is 4 - 1 = 3 away.
    EXPECT_FLOAT_EQ(floor.distance, -1.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({7, 4, -3}), 3.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({0, -1, 0}), -2.0f);
    EXPECT_TRUE(floor.GetSide({0, 1.5f, 0}));
    EXPECT_FALSE(floor.GetSide({0, 0.5f, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({3, 8, 4}), Vector3(3, 1, 4));
    // Clockwise seen from above, in this left-handed frame, faces up.
    const Plane wound(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_TRUE(Near(wound.normal, Vector3::up()));
    EXPECT_FLOAT_EQ(wound.distance, 0.0f);
}

}  // namespace
