#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace lexipond {

class AssetStore;

// An image as the game knows it. Its pixels are the renderer's business: it decodes them when
// the texture is first drawn and lets them go, at the latest, with the texture.
struct Texture {
    std::string file;
    Vec2 size;  // In design points, whatever the resolution of the file.
};

using TextureRef = std::shared_ptr<const Texture>;

class TextureCache {
public:
    explicit TextureCache(AssetStore& assets) : assets(assets) {}

    TextureRef Get(std::string_view file);

    // Textures that nodes still show live on with those nodes.
    void Clear() { textures.clear(); }

private:
    AssetStore& assets;
    std::map<std::string, TextureRef, std::less<>> textures;
};

}  // namespace lexipond
