#include "platform/sdl/texture_pool.h"

#include <algorithm>
#include <utility>

namespace lexipond {

SdlPtr<SDL_Texture> TexturePool::Take(int width, int height) {
    const auto found = std::ranges::find_if(pool, [&](const ImageTexture& texture) {
        return texture.pixels && texture.width == width && texture.height == height;
    });
    return found != pool.end() ? std::move(found->pixels) : nullptr;
}

std::size_t TexturePool::Bytes() const {
    std::size_t bytes = 0;
    for (const ImageTexture& texture : pool) {
        bytes += texture.pixels ? texture.Bytes() : 0;
    }
    return bytes;
}

}  // namespace lexipond
