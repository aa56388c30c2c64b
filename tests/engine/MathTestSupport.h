/*
 * Prints engine maths values and compares them with a tolerance for the test files that include
 * it. The comparisons return an AssertionResult instead of asserting, so a test wraps them in
 * EXPECT_TRUE and gets both values in the failure text. That text goes through
 * testing::PrintToString, which picks up the printers defined here.
 */
#pragma once

#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

// Readable failure messages and tolerant comparisons for the maths tests.
namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print. Moved elsewhere, they would be passed over without an error.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace mathtest {

inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

// The same rotation, allowing for q and -q.
inline testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                             float toleranceDegrees = 0.01f) {
    // Computed here in double: Quaternion::Angle rounds small angles to 0.
    const auto dot = [](engine::Quaternion a, engine::Quaternion b) {
        return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    };
    // Dividing by both lengths allows unnormalised input. A zero quaternion gives 0/0, and the NaN
    // angle then fails the <= test below, so it matches nothing.
    const double cosine = std::fabs(dot(actual, expected)) / std::sqrt(dot(actual, actual) * dot(expected, expected));
    // The dot product of unit quaternions is the cosine of half the angle, hence the factor 2:
    // 0.7071 gives 45, doubled to 90 degrees. Rounding can lift the cosine just above 1, where
    // acos returns NaN, so it is capped first.
    const double angle = 2.0 * std::acos(std::min(cosine, 1.0)) * 180.0 / 3.14159265358979;
    if (angle <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << angle << " degrees from "
                                       << testing::PrintToString(expected);
}

// Angles in degrees that name the same direction (359.9999 and 0 agree).
inline testing::AssertionResult SameAngles(engine::Vector3 actual, engine::Vector3 expected,
                                           float toleranceDegrees = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle takes the shorter way round the circle, so whole turns drop out before the
        // tolerance is applied.
        if (std::fabs(engine::Mathf::DeltaAngle(actual[i], expected[i])) > toleranceDegrees) {
            return testing::AssertionFailure() << "angles " << testing::PrintToString(actual) << " differ from "
                                               << testing::PrintToString(expected) << " on axis " << i;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace mathtest
