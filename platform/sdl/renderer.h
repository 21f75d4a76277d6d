#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/text_line_cache.h"

namespace lexipond {

// The largest box of the design's shape that fits centred in `area`.
Rect FitInside(Vec2 designSize, Vec2 area);

// Draws frames into a window: accelerated where that is possible, and in software otherwise.
// Everything that lives on the graphics device lives in here.
class Renderer {
public:
    Renderer(SDL_Window& window, const AssetFiles& assets);

    // The frame, laid out for `designSize`, is scaled to fit the window, with black bars. `last`
    // is the frame drawn before it, if that is known: only its damage rectangles are repainted.
    // Says whether any pixel may have changed; one that differs only out of sight changes none.
    bool Draw(const DrawList& frame, Vec2 designSize, std::optional<DrawList> last);

    // Puts what has been drawn on the screen. What is prefetched begins to decode then, once the
    // drawing no longer needs the cores.
    void Present();

    void Prefetch(const PictureRef& picture) { images.Prefetch(picture); }

    // Uploads what is prefetched, while there is time before `deadline`.
    void UploadAhead(std::chrono::steady_clock::time_point deadline) {
        images.UploadAhead(deadline);
    }

    // What has been drawn, as RGB.
    SdlPtr<SDL_Surface> Capture() const;

private:
    void Layout(Vec2 designSize);
    void PaintWhole(const DrawList& frame);
    void PaintOver(const DrawList& frame, const std::vector<SDL_Rect>& clips);
    SDL_FRect Target(const DrawnImage& image) const;
    Rect InDesign(const SDL_Rect& pixels) const;
    void StartPainting(const DrawList& frame, const std::vector<Rect>& areas);
    void Paint(std::span<const Drawn> items, const std::optional<Rect>& only);
    void TrimTexts(const DrawList& frame);
    std::optional<int> PixelSize(const DrawnText& text) const;
    bool BackBufferFits() const;
    bool Sees(const DrawnImage& image) const;
    void Paint(const DrawnImage& image);
    void Paint(const DrawnText& text);
    void Paint(const DrawnSegment& segment);
    void Paint(const DrawnParticles& burst);
    void Paint(const Mesh& mesh, SDL_Texture* texture);
    SDL_Point OutputSize() const;

    SdlPtr<SDL_Renderer> renderer;
    ImageCache images;
    TextLineCache textLines;

    // The back buffer: each frame is drawn here and copied to the window, so that it is still
    // whole after it is presented, and the next frame need repaint only its damage rectangles.
    SdlPtr<SDL_Texture> backBuffer;
    bool holdsLast = false;  // The back buffer holds the last frame drawn.
    // SDL's own software renderer scales a clipped image from a rounded part of it, which moves its
    // pixels a little. It draws every frame whole.
    bool drawsWhole = false;

    // Of the frame being drawn.
    Rect design;  // In design points.
    Transform toPixels;
    SDL_Rect viewport{};
};

}  // namespace lexipond
