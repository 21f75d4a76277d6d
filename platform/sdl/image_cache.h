#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// The pixels of the textures, decoded when they are first drawn.
class ImageCache {
public:
    struct Image {
        SdlPtr<SDL_Texture> pixels;
        bool opaque = false;
        bool large = false;
    };

    ImageCache(SDL_Renderer& renderer, const AssetFiles& assets)
        : renderer(renderer), assets(assets) {}

    const Image& Get(const TextureRef& texture);

    // Lets go of the images of dead textures, and of large ones that this frame does not show:
    // six backgrounds and eight help frames would otherwise outweigh the rest of the game.
    void TrimFor(const DrawList& frame);

private:
    Image Decode(const Texture& texture);
    SdlPtr<SDL_Texture> SpareOrNew(Uint32 format, int width, int height, std::string_view failure);

    SDL_Renderer& renderer;
    const AssetFiles& assets;
    std::map<std::weak_ptr<const Texture>, Image, std::owner_less<>> images;

    // The large images that the last trim let go. One background or help frame mostly follows
    // another, and painting over it is quicker than asking the system for fresh memory.
    std::vector<SdlPtr<SDL_Texture>> spares;
};

}  // namespace lexipond
