/*
 * Builds vertices and triangle indices in the renderer's pixels, for SDL_RenderGeometry to draw. A
 * warped image becomes a grid of textured quads, and a segment a solid core inside a rim that
 * fades to clear. Both take their points through `toPixels` and split quads into triangles with
 * the same helper.
 */
#include "platform/sdl/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lexipond {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kCapSteps = 8;

SDL_Vertex Vertex(Vec2 at, Color color, Vec2 inTexture = {}) {
    return {{at.x, at.y}, {color.r, color.g, color.b, color.a}, {inTexture.x, inTexture.y}};
}

// The corners go round the quadrilateral.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

Mesh WarpedMesh(const DrawnImage& image, const Transform& toPixels) {
    const Warp& warp = *image.warp;
    Mesh mesh;
    // Read in step with the loops, row by row, so the warp must hold (rows + 1) * (columns + 1)
    // shifts.
    auto shift = warp.shifts.begin();
    for (int row = 0; row <= warp.rows; ++row) {
        for (int column = 0; column <= warp.columns; ++column) {
            const Vec2 corner = warp.Corner(column, row);
            const Vec2 at = image.box.min + corner * image.box.Size() + *shift++;
            const Vec2 inTexture{image.mirrored ? 1 - corner.x : corner.x, 1 - corner.y};
            mesh.vertices.push_back(Vertex(toPixels.Apply(at), image.color, inTexture));

            if (row > 0 && column > 0) {
                // The quad's other three corners are already in the mesh: with 2 columns, row 1,
                // column 1 is vertex 4, which joins 3, 0 and 1.
                const int here = row * (warp.columns + 1) + column;
                const int below = here - (warp.columns + 1);
                AddQuad(mesh, here, here - 1, below - 1, below);
            }
        }
    }
    return mesh;
}

Mesh SegmentMesh(const DrawnSegment& segment, const Transform& toPixels) {
    const Vec2 from = toPixels.Apply(segment.from);
    const Vec2 to = toPixels.Apply(segment.to);
    const float radius = segment.radius * toPixels.scale.x;
    const Color clear = segment.color * Color{.a = 0};

    // The outline is half a circle round each end. Each of its points is a pair of vertices:
    // a solid one just inside, then a clear one just outside.
    Mesh mesh;
    float capStart = std::atan2(to.y - from.y, to.x - from.x) - kHalfTurn / 2;
    // The second cap starts half a turn on, where the first ended, so the outline runs on unbroken
    // along the segment's sides.
    for (const Vec2 end : {to, from}) {
        for (int step = 0; step <= kCapSteps; ++step) {
            const Vec2 outwards =
                Direction(capStart + kHalfTurn * static_cast<float>(step) / kCapSteps);
            mesh.vertices.push_back(
                Vertex(end + outwards * std::max(radius - 0.5F, 0.0F), segment.color));
            mesh.vertices.push_back(Vertex(end + outwards * (radius + 0.5F), clear));
        }
        capStart += kHalfTurn;
    }

    const auto count = static_cast<int>(mesh.vertices.size());
    for (int inner = 0; inner < count; inner += 2) {
        // Two caps of 9 pairs make 36 vertices, so 34 is followed by 0, which closes the rim.
        const int next = (inner + 2) % count;
        AddQuad(mesh, inner, inner + 1, next + 1, next);
        // A fan from vertex 0 fills the core, without the two triangles that would use that vertex
        // twice.
        if (inner != 0 && next != 0) {
            mesh.indices.insert(mesh.indices.end(), {0, inner, next});
        }
    }
    return mesh;
}

}  // namespace lexipond
