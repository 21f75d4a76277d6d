#include "platform/sdl/draw_states.h"

#include <array>

#include "platform/sdl/uploaded_image.h"

namespace lexipond {
namespace {

constexpr std::string_view kFailure = "cannot draw in the window";

// One a power of two, one not.
constexpr std::array kSides{3, 4};

void DrawWhole(SDL_Renderer& renderer, SDL_Texture& texture, int width, int height) {
    const SDL_Rect target{0, 0, width, height};
    SDL_RenderCopy(&renderer, &texture, nullptr, &target);
}

}  // namespace

void DrawEachStateOnce(SDL_Renderer& renderer, SDL_Texture& target) {
    SDL_SetRenderTarget(&renderer, &target);
    // Each is drawn before its texture goes.
    for (const int width : kSides) {
        for (const int height : kSides) {
            // As the image cache makes them.
            const auto image = CreatePictureTexture(renderer, width, height, kFailure);
            for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
                SDL_SetTextureBlendMode(image.get(), blend);
                DrawWhole(renderer, *image, width, height);
            }
            // As the text line cache makes them, from a surface of the font engine's format.
            const auto surface =
                Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                    kFailure);
            const auto text = Own(SDL_CreateTextureFromSurface(&renderer, surface.get()), kFailure);
            DrawWhole(renderer, *text, width, height);
            SDL_RenderFlush(&renderer);
        }
    }
    // As segments are drawn, in plain triangles, and the damage rectangles' backgrounds filled.
    constexpr SDL_Color kBlack{0, 0, 0, SDL_ALPHA_OPAQUE};
    constexpr std::array<SDL_Vertex, 3> kTriangle{
        {{{0, 0}, kBlack, {}}, {{1, 0}, kBlack, {}}, {{0, 1}, kBlack, {}}}};
    SDL_RenderGeometry(&renderer, nullptr, kTriangle.data(), static_cast<int>(kTriangle.size()),
                       nullptr, 0);
    SDL_RenderFillRect(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
}

}  // namespace lexipond
