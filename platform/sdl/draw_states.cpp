#include "platform/sdl/draw_states.h"

#include <array>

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
            const auto image = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, width, height),
                                   kFailure);
            SDL_SetTextureScaleMode(image.get(), SDL_ScaleModeLinear);
            for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
                SDL_SetTextureBlendMode(image.get(), blend);
                DrawWhole(renderer, *image, width, height);
            }
            // As the text cache makes them, from a surface of the font engine's format.
            const auto surface =
                Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                    kFailure);
            const auto text = Own(SDL_CreateTextureFromSurface(&renderer, surface.get()), kFailure);
            DrawWhole(renderer, *text, width, height);
            SDL_RenderFlush(&renderer);
        }
    }
    // As lines and the damage rectangles' backgrounds are drawn.
    SDL_RenderFillRect(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
}

}  // namespace lexipond
