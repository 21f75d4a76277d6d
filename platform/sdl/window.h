#pragma once

#include <optional>

#include "engine/draw_list.h"
#include "engine/services.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/upload_budget.h"

namespace lexipond {

// The game's window. The design keeps the size at which the window opened, and is scaled to fit
// if the window is resized.
class Window final : public View {
public:
    // Without a size, the window is portrait and fits the display. Throws if there is no display.
    Window(const AssetFiles& assets, std::optional<Vec2> size);

    // Windows made from now on need no display, and are never seen.
    static void UseOffscreenDriver();

    void Open(std::string_view title, const GlAttributes& attributes) override;
    std::optional<Vec2> Size() const override { return designSize; }
    void Prefetch(const PictureRef& picture) override;

    // Draws and presents the frame, unless the window shows it already. Says whether it drew.
    bool Show(DrawList frame);

    // Draws the frame as Show would, without presenting it, and returns its pixels as RGB.
    SdlPtr<SDL_Surface> Capture(DrawList frame);

    // What the window showed has been lost, so the next frame is drawn whatever it holds.
    void Invalidate() { shown.reset(); }

    // The graphics device has been lost, and all textures with it.
    void RebuildRenderer();

    SDL_Window& Handle() const { return *window; }

    // In the units of SDL's mouse events.
    Vec2 CurrentSize() const;

    // From SDL's coordinates, origin top left, to design points. A point on a bar falls outside.
    Vec2 ToDesign(Vec2 windowPixel) const;

private:
    const AssetFiles& assets;
    std::optional<Vec2> wantedSize;
    std::optional<Vec2> designSize;
    std::optional<SdlService> video;
    SdlPtr<SDL_Window> window;
    std::optional<Renderer> renderer;
    std::optional<DrawList> shown;
    // What a frame and its uploads ahead may take, from the display's frame interval.
    UploadBudget::Clock::duration frameBudget{};
};

}  // namespace lexipond
