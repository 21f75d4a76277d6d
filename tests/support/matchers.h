/*
 * Lets test failures show points and colours as readable text, and compares points coordinate by
 * coordinate with a small tolerance.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/color.h"
#include "engine/geometry.h"

namespace lexipond {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

// The unary plus promotes each channel to int, so that a byte prints as a number, not a character.
inline void PrintTo(Color c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

// Matches a point to within a twentieth of a pixel.
inline testing::Matcher<Vec2> Near(Vec2 point) {
    constexpr float kTolerance = 0.05F;
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(point.x, kTolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(point.y, kTolerance)));
}

}  // namespace lexipond
