/*
 * Measures an image once and hands out the same shared texture until the cache is cleared.
 */
#include "engine/texture.h"

#include "engine/services.h"

namespace lexipond {

TextureRef TextureCache::Get(std::string_view file) {
    if (const auto found = textures.find(file); found != textures.end()) {
        return found->second;
    }
    auto texture =
        std::make_shared<const Texture>(Texture{std::string(file), assets.ImageSize(file)});
    // Stored only once the size is known, so a failed load leaves no entry.
    textures.emplace(file, texture);
    return texture;
}

}  // namespace lexipond
