#include "platform/sdl/texture_pool.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/image_decoder.h"

namespace lexipond {

SdlPtr<SDL_Texture> TexturePool::Take(int width, int height) {
    const auto found = std::ranges::find_if(pool, [&](const Texture& texture) {
        return texture.pixels && texture.width == width && texture.height == height;
    });
    return found != pool.end() ? std::move(found->pixels) : nullptr;
}

std::size_t TexturePool::Bytes() const {
    std::size_t bytes = 0;
    for (const Texture& texture : pool) {
        bytes += texture.pixels ? RgbaBytes(texture.width, texture.height) : 0;
    }
    return bytes;
}

}  // namespace lexipond
