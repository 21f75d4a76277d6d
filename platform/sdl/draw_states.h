#pragma once

#include "platform/sdl/sdl.h"

namespace lexipond {

// A driver may compile code for a draw state the first time that it draws with it. Mesa's software
// one does, for each texture format, blend mode and filter, and for whether each side of a texture
// is a power of two; it keeps what it compiled on disk for later runs, but on a machine whose cache
// is still empty a state first met in the middle of a frame costs that frame 20 ms or more.
//
// Draws into `target`, left as the render target, once with each state in which the renderer
// draws: the image cache's textures opaque and blended, the text line cache's lines, plain
// triangles and a filled rectangle. What it draws is left in `target`.
void DrawEachStateOnce(SDL_Renderer& renderer, SDL_Texture& target);

}  // namespace lexipond
