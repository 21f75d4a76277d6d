#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/picture.h"

// A frame as plain data, in design points. The scene graph writes it and a renderer reads
// it; two equal lists look the same, which is how the loop knows that it may skip a frame.
namespace lexipond {

// Bends an image: it is cut into columns x rows tiles, whose corners are shifted.
struct Warp {
    int columns = 0;
    int rows = 0;
    std::vector<Vec2> shifts;  // One for each corner, row by row from the bottom left.

    // Where a corner lies at rest, from (0, 0) to (1, 1).
    Vec2 Corner(int column, int row) const {
        return {static_cast<float>(column) / static_cast<float>(columns),
                static_cast<float>(row) / static_cast<float>(rows)};
    }

    bool operator==(const Warp&) const = default;
};

struct DrawnImage {
    PictureRef picture;
    Rect box;
    Color color;
    bool mirrored = false;
    std::optional<Warp> warp{};

    bool operator==(const DrawnImage&) const = default;
};

struct DrawnText {
    std::string text;
    std::string font;
    float fontSize = 0;
    Vec2 centre;  // Of the capital letters, whatever room the font keeps above and below them.
    Color color;

    bool operator==(const DrawnText&) const = default;
};

// A line with round caps.
struct DrawnSegment {
    Vec2 from;
    Vec2 to;
    float radius = 0;
    Color color;

    bool operator==(const DrawnSegment&) const = default;
};

struct DrawnParticles {
    std::vector<DrawnImage> particles;

    bool operator==(const DrawnParticles&) const = default;
};

using Drawn = std::variant<DrawnImage, DrawnText, DrawnSegment, DrawnParticles>;

// Back to front.
using DrawList = std::vector<Drawn>;

}  // namespace lexipond
