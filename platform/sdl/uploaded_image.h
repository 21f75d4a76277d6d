#pragma once

#include <cstddef>
#include <string_view>

#include "platform/sdl/image_decoder.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// A picture's texture, and what the renderer needs to know of it.
struct UploadedImage {
    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    bool opaque = false;

    std::size_t Bytes() const { return RgbaBytes(width, height); }
};

// A texture for a picture's pixels, in the decoder's layout and filtered as the renderer scales
// pictures: the one place that says how the image cache makes its textures.
SdlPtr<SDL_Texture> CreatePictureTexture(SDL_Renderer& renderer, int width, int height,
                                         std::string_view failure);

}  // namespace lexipond
