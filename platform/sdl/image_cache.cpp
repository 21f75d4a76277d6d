#include "platform/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;

void* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * y;
}

// Smooth scaling mixes each pixel with its neighbours, clear ones too, and clear pixels are mostly
// black. So a clear pixel takes the colour of a visible neighbour, and edges get no dark fringe.
void BleedIntoClearPixels(SDL_Surface& rgba) {
    const auto row = [&](int y) {
        return static_cast<SDL_Color*>(RowOf(rgba, std::clamp(y, 0, rgba.h - 1)));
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

// Band by band, so that a full-screen image is never in memory a third time while it is converted.
SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, const SDL_Surface& surface,
                           std::string_view failure) {
    constexpr int kBandHeight = 32;
    constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_ARGB8888;
    auto texture =
        Own(SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
            failure);
    const auto band =
        Own(SDL_CreateRGBSurfaceWithFormat(0, surface.w, kBandHeight, 32, kFormat), failure);
    for (int top = 0; top < surface.h; top += kBandHeight) {
        const SDL_Rect area{0, top, surface.w, std::min(kBandHeight, surface.h - top)};
        if (SDL_ConvertPixels(area.w, area.h, surface.format->format, RowOf(surface, top),
                              surface.pitch, kFormat, band->pixels, band->pitch) != 0 ||
            SDL_UpdateTexture(texture.get(), &area, band->pixels, band->pitch) != 0) {
            ThrowSdlError(failure);
        }
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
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
    return {Upload(renderer, *surface, failure), opaque,
            surface->w * surface->h > kLargeImagePixels};
}

}  // namespace lexipond
