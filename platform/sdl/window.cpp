#include "platform/sdl/window.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace lexipond {
namespace {

constexpr Vec2 kDefaultShape{640, 1136};

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92F;

Vec2 SizeThatFitsTheDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return kDefaultShape;
    }
    const Vec2 room =
        Vec2{static_cast<float>(usable.w), static_cast<float>(usable.h)} * kShareOfDisplay;
    return FitInside(kDefaultShape, room).Size();
}

// With no display to be found, SDL settles for a driver that shows nothing.
bool IsUnaskedStandIn(std::string_view driver) {
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0');
}

void Apply(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

SdlPtr<SDL_Window> CreateWindow(const std::string& title, Vec2 size) {
    const QuietStderr quiet;
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.x)),
                                static_cast<int>(std::lround(size.y)),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* const withGl = create(SDL_WINDOW_OPENGL);
    return Own(withGl != nullptr ? withGl : create(0), "cannot open a window");
}

}  // namespace

Window::Window(const AssetFiles& assets, std::optional<Vec2> size)
    : assets(assets), wantedSize(size) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError("no display");
    }
    video.emplace([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    if (IsUnaskedStandIn(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

void Window::UseOffscreenDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

void Window::Open(std::string_view title, const GlAttributes& attributes) {
    Apply(attributes);
    window = CreateWindow(std::string(title), wantedSize ? *wantedSize : SizeThatFitsTheDisplay());
    // A desktop may cut the window down to size; a phone gives it the whole screen.
    designSize = wantedSize.value_or(CurrentSize());
    RebuildRenderer();
}

void Window::Prefetch(const PictureRef& picture) {
    if (renderer) {
        renderer->Prefetch(picture);
    }
}

bool Window::Show(DrawList frame) {
    const auto start = std::chrono::steady_clock::now();
    // The last frame goes once the renderer knows what changed, so that the images that only it
    // shows are let go before the next frame's are decoded.
    const bool drawn = renderer->Draw(frame, *designSize, std::exchange(shown, std::nullopt));
    if (drawn) {
        renderer->Present();
    }
    // Also when nothing changed: a loop whose director is idle is woken once a picture that it
    // prefetches is decoded, and draws nothing new, but uploads it.
    renderer->UploadAhead(start + frameBudget);
    shown = std::move(frame);
    return drawn;
}

SdlPtr<SDL_Surface> Window::Capture(DrawList frame) {
    renderer->Draw(frame, *designSize, std::exchange(shown, std::nullopt));
    shown = std::move(frame);
    return renderer->Capture();
}

void Window::RebuildRenderer() {
    SDL_DisplayMode mode{};
    frameBudget = UploadBudget::FrameBudget(
        SDL_GetWindowDisplayMode(window.get(), &mode) == 0 ? mode.refresh_rate : 0);
    renderer.emplace(*window, assets);
    Invalidate();
}

Vec2 Window::CurrentSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Vec2 Window::ToDesign(Vec2 windowPixel) const {
    const Vec2 size = CurrentSize();
    const Rect fit = FitInside(*designSize, size);
    return (Vec2{windowPixel.x, size.y - windowPixel.y} - fit.min) * (*designSize / fit.Size());
}

}  // namespace lexipond
