#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <variant>

#include "platform/sdl/damage_rects.h"
#include "platform/sdl/draw_states.h"

namespace lexipond {
namespace {

constexpr int kBestDriver = -1;

int Round(float value) { return static_cast<int>(std::lround(value)); }

void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

SdlPtr<SDL_Renderer> CreateRenderer(SDL_Window& window) {
    const QuietStderr quiet;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, kBestDriver, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(&window, kBestDriver, SDL_RENDERER_SOFTWARE);
    }
    return Own(renderer, "cannot draw in the window");
}

// A loop that sleeps while the director is idle wakes, and uploads what a worker prefetched, or
// lets go of textures uploaded ahead that hold what a newer prefetch lacks.
void WakeTheLoop() {
    static const Uint32 kWake = SDL_RegisterEvents(1);
    if (kWake != static_cast<Uint32>(-1)) {
        SDL_Event event{};
        event.type = kWake;
        SDL_PushEvent(&event);
    }
}

}  // namespace

Rect FitInside(Vec2 designSize, Vec2 area) {
    const Vec2 room = area / designSize;
    return Rect::Around(area * 0.5F, designSize * std::min(room.x, room.y));
}

Renderer::Renderer(SDL_Window& window, const AssetFiles& assets)
    : renderer(CreateRenderer(window)),
      images(*renderer, assets, WakeTheLoop),
      textLines(*renderer, assets) {
    SDL_RendererInfo info{};
    drawsWhole = SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
}

bool Renderer::Draw(const DrawList& frame, Vec2 designSize, std::optional<DrawList> last) {
    Layout(designSize);
    // Only a back buffer that holds the last frame may be repainted in part.
    std::optional<std::vector<SDL_Rect>> damage;
    if (std::exchange(holdsLast, false) && BackBufferFits() && last) {
        damage = DamageInPixels(*last, frame, toPixels, viewport);
    }
    // Before anything is let go, or decoded: only the new frame keeps its images.
    last.reset();
    images.TrimFor(frame);
    TrimTexts(frame);
    if (damage && damage->empty()) {
        images.SkipFrame();
        holdsLast = true;
        return false;
    }
    if (!BackBufferFits()) {
        backBuffer.reset();
        backBuffer =
            Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_TARGET, OutputSize().x, OutputSize().y),
                "cannot draw in the window");
        SDL_SetTextureBlendMode(backBuffer.get(), SDL_BLENDMODE_NONE);
        // It is copied pixel for pixel, which needs no filtering.
        SDL_SetTextureScaleMode(backBuffer.get(), SDL_ScaleModeNearest);
        // Here, where the frame is drawn whole, and not in a frame that has less time to spare.
        DrawEachStateOnce(*renderer, *backBuffer);
    }
    SDL_SetRenderTarget(renderer.get(), backBuffer.get());
    if (damage && !drawsWhole) {
        PaintOver(frame, *damage);
    } else {
        PaintWhole(frame);
    }
    holdsLast = true;
    return true;
}

// Only the damage rectangles, over the last frame, which the back buffer holds.
void Renderer::PaintOver(const DrawList& frame, const std::vector<SDL_Rect>& clips) {
    // All that touches a pixel of a clip, which reaches a little past the change.
    std::vector<Rect> areas;
    std::ranges::transform(clips, std::back_inserter(areas),
                           [this](const SDL_Rect& clip) { return InDesign(clip); });
    StartPainting(frame, areas);
    // Each from black up, with only the items that touch it.
    for (const SDL_Rect& clip : clips) {
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderFillRect(renderer.get(), nullptr);
        Paint(frame, InDesign(clip));
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void Renderer::Present() {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), backBuffer.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    images.FrameShown();
}

// Into the render target as it is set, black bars and all.
void Renderer::PaintWhole(const DrawList& frame) {
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_RenderClear(renderer.get());
    StartPainting(frame, {});
    Paint(frame, std::nullopt);
}

void Renderer::Layout(Vec2 designSize) {
    const SDL_Point output = OutputSize();
    const Rect fit =
        FitInside(designSize, {static_cast<float>(output.x), static_cast<float>(output.y)});
    viewport = {Round(fit.min.x), Round(fit.min.y), Round(fit.Size().x), Round(fit.Size().y)};
    const Vec2 pixels{static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    design = {{}, designSize};
    toPixels = {.scale = pixels / designSize * Vec2{1, -1}, .offset = {0, pixels.y}};
}

// The images of items that touch `areas`, or of all if there are none, are decoded from here on.
void Renderer::StartPainting(const DrawList& frame, const std::vector<Rect>& areas) {
    SDL_RenderSetViewport(renderer.get(), &viewport);
    // A driver holds on to the last frame's textures until it starts on the next. It should let go
    // of them before any new image is decoded.
    SDL_RenderFlush(renderer.get());
    images.StartFrame(frame, [&](const DrawnImage& image) {
        const Rect bounds = Bounds(image);
        return Sees(image) && (areas.empty() || std::ranges::any_of(areas, [&](const Rect& area) {
                                   return bounds.Intersects(area);
                               }));
    });
}

// Items that lie wholly outside `only` are not painted at all.
void Renderer::Paint(std::span<const Drawn> items, const std::optional<Rect>& only) {
    for (const Drawn& drawn : items) {
        if (!only || Bounds(drawn).Intersects(*only)) {
            std::visit([this](const auto& item) { Paint(item); }, drawn);
        }
    }
}

// Where the image lies in the viewport's pixels, if it is not warped.
SDL_FRect Renderer::Target(const DrawnImage& image) const {
    const Vec2 topLeft = toPixels.Apply(Vec2{image.box.min.x, image.box.max.y});
    const Vec2 size = image.box.Size();
    return {topLeft.x, topLeft.y, size.x * toPixels.scale.x, size.y * -toPixels.scale.y};
}

Rect Renderer::InDesign(const SDL_Rect& pixels) const {
    return Rect::Spanning(
        toPixels.Undo({static_cast<float>(pixels.x), static_cast<float>(pixels.y)}),
        toPixels.Undo(
            {static_cast<float>(pixels.x + pixels.w), static_cast<float>(pixels.y + pixels.h)}));
}

bool Renderer::BackBufferFits() const {
    SDL_Point size{};
    return backBuffer &&
           SDL_QueryTexture(backBuffer.get(), nullptr, nullptr, &size.x, &size.y) == 0 &&
           size.x == OutputSize().x && size.y == OutputSize().y;
}

bool Renderer::Sees(const DrawnImage& image) const {
    const Vec2 size = image.box.Size();
    return image.box.Intersects(design) && size.x > 0 && size.y > 0;
}

void Renderer::Paint(const DrawnImage& image) {
    if (!Sees(image)) {
        return;
    }
    const UploadedImage& cached = images.Get(image.picture);
    SDL_Texture* const texture = cached.texture.get();
    const bool solid = cached.opaque && image.color.a == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    if (image.warp) {
        Paint(WarpedMesh(image, toPixels), texture);
        return;
    }
    const SDL_FRect target = Target(image);
    Tint(texture, image.color);
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &target, 0, nullptr,
                      image.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// All the frame's lines of text stay cached, painted or not: a frame that repaints only its damage
// rectangles paints few of them.
void Renderer::TrimTexts(const DrawList& frame) {
    for (const Drawn& drawn : frame) {
        if (const auto* text = std::get_if<DrawnText>(&drawn); text != nullptr) {
            if (const std::optional<int> pixelSize = PixelSize(*text)) {
                textLines.Keep(text->text, text->font, *pixelSize);
            }
        }
    }
    textLines.Trim();
}

// Nothing if the text does not show.
std::optional<int> Renderer::PixelSize(const DrawnText& text) const {
    const int pixelSize = Round(text.fontSize * toPixels.scale.x);
    if (text.text.empty() || pixelSize < 2 || !Bounds(text).Intersects(design)) {
        return std::nullopt;
    }
    return pixelSize;
}

void Renderer::Paint(const DrawnText& text) {
    const std::optional<int> pixelSize = PixelSize(text);
    if (!pixelSize) {
        return;
    }
    const TextLineCache::Line& line = textLines.Get(text.text, text.font, *pixelSize);

    // On whole pixels, or it would blur.
    const Vec2 centre = toPixels.Apply(text.centre);
    SDL_Rect target = line.box;
    target.x += Round(centre.x);
    target.y += Round(centre.y);
    Tint(line.texture.get(), text.color);
    SDL_RenderCopy(renderer.get(), line.texture.get(), nullptr, &target);
}

void Renderer::Paint(const DrawnSegment& segment) {
    Paint(SegmentMesh(segment, toPixels), nullptr);
}

void Renderer::Paint(const DrawnParticles& burst) {
    for (const DrawnImage& particle : burst.particles) {
        Paint(particle);
    }
}

void Renderer::Paint(const Mesh& mesh, SDL_Texture* texture) {
    SDL_RenderGeometry(renderer.get(), texture, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

SdlPtr<SDL_Surface> Renderer::Capture() const {
    constexpr std::string_view kFailure = "cannot read the frame";
    constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGB24;
    const SDL_Point size = OutputSize();
    auto surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(kFormat), kFormat),
            kFailure);
    SDL_SetRenderTarget(renderer.get(), backBuffer.get());
    SDL_RenderSetViewport(renderer.get(), nullptr);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, kFormat, surface->pixels, surface->pitch) !=
        0) {
        ThrowSdlError(kFailure);
    }
    return surface;
}

SDL_Point Renderer::OutputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

}  // namespace lexipond
