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
#include "platform/sdl/text_cache.h"

namespace lexipond {

// The largest box of the picture's shape that fits centred in `area`.
Rect FitInside(Vec2 pictureSize, Vec2 area);

// Draws frames into a window: accelerated where that is possible, and in software otherwise.
// Everything that lives on the graphics device lives in here.
class Renderer {
public:
    Renderer(SDL_Window& window, const AssetFiles& assets);

    // The frame, laid out for `pictureSize`, is scaled to fit the window, with black bars. `last`
    // is the frame drawn before it, if that is known: only where the two differ is drawn again.
    // Says whether any pixel may have changed; one that differs only out of sight changes none.
    bool Draw(const DrawList& frame, Vec2 pictureSize, std::optional<DrawList> last);

    // Puts what has been drawn on the screen. What is expected begins to decode then, once the
    // drawing no longer needs the cores.
    void Present();

    void Expect(const TextureRef& texture) { images.Expect(texture); }

    // Uploads what is decoded ahead, while there is time before `deadline`.
    void MakeAhead(std::chrono::steady_clock::time_point deadline) { images.MakeAhead(deadline); }

    // What has been drawn, as RGB.
    SdlPtr<SDL_Surface> Capture() const;

    // Whether all is drawn that the frame on show needs, so that the loop may sleep: a frame drawn
    // straight into the window still has to be drawn in the canvas.
    bool Settled() const { return shows != Shows::kWindow; }

private:
    void Layout(Vec2 pictureSize);
    void PaintWhole(const DrawList& frame);
    void PaintOver(const DrawList& frame, const std::vector<SDL_Rect>& clips);
    void PaintIn(const DrawList& frame, const SDL_Rect& clip);
    SDL_FRect Target(const DrawnImage& image) const;
    Rect InPicture(const SDL_Rect& pixels) const;
    void StartPainting(const DrawList& frame, const std::vector<Rect>& areas);
    void Paint(std::span<const Drawn> items, const std::optional<Rect>& only);
    std::optional<SDL_Rect> InPixels(const Rect& area) const;
    void TrimTexts(const DrawList& frame);
    std::optional<int> PixelSize(const DrawnText& text) const;
    bool CanvasFits() const;
    bool Sees(const DrawnImage& image) const;
    void Paint(const DrawnImage& image);
    void Paint(const DrawnText& text);
    void Paint(const DrawnSegment& segment);
    void Paint(const DrawnParticles& burst);
    void Paint(const Mesh& mesh, SDL_Texture* texture);
    SDL_Point OutputSize() const;

    SdlPtr<SDL_Renderer> renderer;
    ImageCache images;
    TextCache texts;

    // Frames are drawn here and copied to the window, so what was drawn is not lost when it is
    // presented: a frame that changes only a button's bounce draws that much, and then the copy.
    // A frame that changes everything on a screen that stood still, keeping its items, as a theme
    // tap does, is drawn straight into the window: the screen mostly stands still again, and the
    // canvas catches up in the next frame, which shows nothing new.
    SdlPtr<SDL_Texture> canvas;
    // Where the last frame drawn is whole: in the canvas, or only in the window until the canvas
    // catches up.
    enum class Shows : std::uint8_t { kNothing, kCanvas, kWindow };
    Shows shows = Shows::kNothing;
    bool stoodStill = false;  // The last frame showed nothing new.
    // SDL's own software renderer scales a clipped image from a rounded part of it, which moves its
    // pixels a little. It draws every frame whole.
    bool drawsWhole = false;

    // Of the frame being drawn.
    Rect picture;
    Transform toPixels;
    SDL_Rect viewport{};
};

}  // namespace lexipond
