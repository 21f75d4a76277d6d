#include "platform/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;

// Smooth scaling mixes each pixel with its neighbours, clear ones too, and clear pixels are mostly
// black. So a clear pixel takes the colour of a visible neighbour, and edges get no dark fringe.
void BleedIntoClearPixels(SDL_Surface& rgba) {
    const auto row = [&](int y) {
        std::byte* const start = static_cast<std::byte*>(rgba.pixels) +
                                 std::ptrdiff_t{rgba.pitch} * std::clamp(y, 0, rgba.h - 1);
        return reinterpret_cast<SDL_Color*>(start);
    };
    for (int y = 0; y < rgba.h; ++y) {
        const SDL_Color* const above = row(y - 1);
        SDL_Color* const here = row(y);
        const SDL_Color* const below = row(y + 1);
        for (int x = 0; x < rgba.w; ++x) {
            if (here[x].a != 0) {
                continue;
            }
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, rgba.w - 1);
            for (const SDL_Color& near : {here[left], here[right], above[x], below[x], above[left],
                                          above[right], below[left], below[right]}) {
                if (near.a != 0) {
                    here[x] = {near.r, near.g, near.b, 0};
                    break;
                }
            }
        }
    }
}

// The JPEG decoder fills what is missing of a file with grey, and reports success.
bool IsTruncatedJpeg(SDL_RWops& file) {
    constexpr Uint16 kEndOfImage = 0xFFD9;
    if (IMG_isJPG(&file) == 0) {
        return false;
    }
    SDL_RWseek(&file, -2, RW_SEEK_END);
    const bool truncated = SDL_ReadBE16(&file) != kEndOfImage;
    SDL_RWseek(&file, 0, RW_SEEK_SET);
    return truncated;
}

SDL_Surface* LoadImage(SDL_RWops* source) {
    const SdlPtr<SDL_RWops> file(source);
    if (IsTruncatedJpeg(*file)) {
        SDL_SetError("the file is cut short");
        return nullptr;
    }
    return IMG_Load_RW(file.get(), SDL_FALSE);
}

bool Shows(const DrawList& frame, const TextureRef& texture) {
    return std::ranges::any_of(frame, [&](const Drawn& drawn) {
        const auto* image = std::get_if<DrawnImage>(&drawn);
        return image != nullptr && image->texture == texture;
    });
}

}  // namespace

const ImageCache::Image& ImageCache::Get(const TextureRef& texture) {
    auto found = images.find(texture);
    if (found == images.end()) {
        found = images.emplace(texture, Decode(*texture)).first;
    }
    return found->second;
}

void ImageCache::TrimFor(const DrawList& frame) {
    std::erase_if(images, [&](const auto& entry) {
        const auto& [texture, image] = entry;
        return texture.expired() || (image.large && !Shows(frame, texture.lock()));
    });
}

ImageCache::Image ImageCache::Decode(const Texture& texture) const {
    const std::string failure = "cannot load " + texture.file;
    SdlPtr<SDL_Surface> surface = assets.Load(texture.file, LoadImage);

    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24 &&
                        SDL_HasColorKey(surface.get()) == SDL_FALSE;
    if (!opaque) {
        if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            surface =
                Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
        }
        BleedIntoClearPixels(*surface);
    }

    SdlPtr<SDL_Texture> pixels =
        Own(SDL_CreateTextureFromSurface(&renderer, surface.get()), failure);
    SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
    return {std::move(pixels), opaque, surface->w * surface->h > kLargeImagePixels};
}

}  // namespace lexipond
