#include "platform/sdl/uploaded_image.h"

namespace lexipond {
namespace {

// The decoder's own layout, which needs no conversion on the way up.
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

}  // namespace

SdlPtr<SDL_Texture> CreatePictureTexture(SDL_Renderer& renderer, int width, int height,
                                         std::string_view failure) {
    SdlPtr<SDL_Texture> texture = Own(
        SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, width, height), failure);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace lexipond
