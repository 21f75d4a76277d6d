#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace lexipond {

// All that an item may paint, in the frame's coordinates. A line of text is taken to be no wider
// than twice its size for each letter, and no higher than twice its size.
Rect Bounds(const Drawn& drawn);
Rect Bounds(const DrawnImage& image);
Rect Bounds(const DrawnText& text);

// Where two frames may look different, as a few boxes, or none if they are the same list. Outside
// them, every pixel is painted by the same items in the same order in both. Changes far apart, as a
// button's bounce and a help page's turn are, keep boxes of their own.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);

}  // namespace lexipond
