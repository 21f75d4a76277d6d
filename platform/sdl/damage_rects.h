#pragma once

#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// All that an item may paint, in the frame's coordinates. A line of text is taken to be no wider
// than twice its size for each letter, and no higher than twice its size.
Rect Bounds(const Drawn& drawn);
Rect Bounds(const DrawnImage& image);
Rect Bounds(const DrawnText& text);

// The damage rectangles between two frames: where they may look different, as a few boxes, or
// none if they are the same list. Outside them, every pixel is painted by the same items in the
// same order in both. Changes far apart, as a button's bounce and a help page's turn are, keep
// boxes of their own.
std::vector<Rect> DamageRects(const DrawList& before, const DrawList& after);

// The same in whole pixels of the viewport, which `toPixels` maps the frame into, widened by one
// pixel all round for texture filtering: the boxes of the back buffer to repaint. None if
// nothing changed in sight, and nothing at all if one of them is the whole viewport.
std::optional<std::vector<SDL_Rect>> DamageInPixels(const DrawList& before, const DrawList& after,
                                                    const Transform& toPixels,
                                                    const SDL_Rect& viewport);

}  // namespace lexipond
