#pragma once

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

    // The frame, laid out for `pictureSize`, is scaled to fit the window, with black bars.
    void Draw(const DrawList& frame, Vec2 pictureSize);

    void Expect(const TextureRef& texture) { images.Expect(texture); }
    void SkipFrame() { images.SkipFrame(); }

    // What has been drawn, as RGB. It can be read only until it is presented.
    SdlPtr<SDL_Surface> Capture() const;
    void Present() { SDL_RenderPresent(renderer.get()); }

private:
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

    // Of the frame being drawn.
    Rect picture;
    Transform toPixels;
};

}  // namespace lexipond
