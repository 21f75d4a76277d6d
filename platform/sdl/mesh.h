#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.h"

// Triangles for what a plain copy cannot draw. `toPixels` leads from the window's coordinates to
// the renderer's.
namespace lexipond {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The image bent by its warp, which it must have.
Mesh WarpedMesh(const DrawnImage& image, const Transform& toPixels);

// Its rim fades out over one pixel, which makes it smooth without multisampling.
Mesh SegmentMesh(const DrawnSegment& segment, const Transform& toPixels);

}  // namespace lexipond
