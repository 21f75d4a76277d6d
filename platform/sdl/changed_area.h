#pragma once

#include <optional>

#include "engine/draw_list.h"

namespace lexipond {

// All that an item may paint, in the frame's coordinates. A line of text is taken to be no wider
// than twice its size for each letter, and no higher than twice its size.
Rect Bounds(const Drawn& drawn);
Rect Bounds(const DrawnImage& image);
Rect Bounds(const DrawnText& text);

// Where two frames may look different, or nothing if they are the same list. Outside it, every
// pixel is painted by the same items in the same order in both.
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after);

}  // namespace lexipond
