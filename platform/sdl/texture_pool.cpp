/*
 * Hands out pooled textures by exact size and counts the bytes of those still held.
 */
#include "platform/sdl/texture_pool.h"

#include <algorithm>
#include <utility>

namespace lexipond {

SdlPtr<SDL_Texture> TexturePool::Take(int width, int height) {
    const auto found = std::ranges::find_if(pool, [&](const UploadedImage& pooled) {
        return pooled.texture && pooled.width == width && pooled.height == height;
    });
    // The entry stays behind with a null texture, which later searches and the byte count skip.
    return found != pool.end() ? std::move(found->texture) : nullptr;
}

std::size_t TexturePool::Bytes() const {
    std::size_t bytes = 0;
    for (const UploadedImage& pooled : pool) {
        bytes += pooled.texture ? pooled.Bytes() : 0;
    }
    return bytes;
}

}  // namespace lexipond
