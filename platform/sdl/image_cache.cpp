#include "platform/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;
// Images with clear parts are bled in the byte order of SDL_Color. It is the decoder's own layout,
// which needs no conversion on the way up.
constexpr SDL_PixelFormatEnum kClearFormat = SDL_PIXELFORMAT_RGBA32;
constexpr SDL_PixelFormatEnum kOpaqueFormat = SDL_PIXELFORMAT_ARGB8888;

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
            // Most clear pixels lie in clear surroundings, and one test settles those.
            if ((here[left].a | here[right].a | above[left].a | above[x].a | above[right].a |
                 below[left].a | below[x].a | below[right].a) == 0) {
                continue;
            }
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
void Upload(const SDL_Surface& surface, SDL_Texture& texture, std::string_view failure) {
    Uint32 format = 0;
    SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
    if (format == surface.format->format) {
        if (SDL_UpdateTexture(&texture, nullptr, surface.pixels, surface.pitch) != 0) {
            ThrowSdlError(failure);
        }
        return;
    }
    constexpr int kBandHeight = 32;
    const auto band =
        Own(SDL_CreateRGBSurfaceWithFormat(0, surface.w, kBandHeight, 32, format), failure);
    for (int top = 0; top < surface.h; top += kBandHeight) {
        const SDL_Rect area{0, top, surface.w, std::min(kBandHeight, surface.h - top)};
        if (SDL_ConvertPixels(area.w, area.h, surface.format->format, RowOf(surface, top),
                              surface.pitch, format, band->pixels, band->pitch) != 0 ||
            SDL_UpdateTexture(&texture, &area, band->pixels, band->pitch) != 0) {
            ThrowSdlError(failure);
        }
    }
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
    spares.clear();
    for (auto& [texture, image] : images) {
        if (image.large && !Shows(frame, texture.lock())) {
            spares.push_back(std::move(image.pixels));
        }
    }
    std::erase_if(images,
                  [](const auto& entry) { return entry.first.expired() || !entry.second.pixels; });
}

ImageCache::Image ImageCache::Decode(const Texture& texture) {
    const std::string failure = "cannot load " + texture.file;
    SdlPtr<SDL_Surface> surface = assets.Load(texture.file, LoadImage);

    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24 &&
                        SDL_HasColorKey(surface.get()) == SDL_FALSE;
    if (!opaque) {
        if (surface->format->format != kClearFormat) {
            surface = Own(SDL_ConvertSurfaceFormat(surface.get(), kClearFormat, 0), failure);
        }
        BleedIntoClearPixels(*surface);
    }
    SdlPtr<SDL_Texture> pixels =
        SpareOrNew(opaque ? kOpaqueFormat : kClearFormat, surface->w, surface->h, failure);
    Upload(*surface, *pixels, failure);
    return {std::move(pixels), opaque, surface->w * surface->h > kLargeImagePixels};
}

SdlPtr<SDL_Texture> ImageCache::SpareOrNew(Uint32 format, int width, int height,
                                           std::string_view failure) {
    for (SdlPtr<SDL_Texture>& spare : spares) {
        Uint32 spareFormat = 0;
        SDL_Point size{};
        if (spare && SDL_QueryTexture(spare.get(), &spareFormat, nullptr, &size.x, &size.y) == 0 &&
            spareFormat == format && size.x == width && size.y == height) {
            return std::move(spare);
        }
    }
    auto texture =
        Own(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, width, height), failure);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace lexipond
