#include "platform/sdl/image_cache.h"

#include <algorithm>
#include <set>
#include <utility>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;

// The decoder's own layout, which needs no conversion on the way up.
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

// Room for one full-screen image or help frame, held ahead beside those on show.
constexpr std::size_t kRoomAhead = std::size_t{8} << 20U;

// The drawing thread decodes too, when it would otherwise wait, so one worker makes two images
// decode side by side. More would hold more images at once than the memory allows.
constexpr unsigned kWorkers = 1;

}  // namespace

ImageCache::ImageCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer(renderer), ahead(assets, kRoomAhead, kWorkers) {}

const ImageCache::Image& ImageCache::Get(const TextureRef& texture) {
    auto found = images.find(texture->file);
    if (found == images.end()) {
        expected.erase(texture->file);
        const DecodeAhead::Taken decoded = ahead.Take(texture->file);
        found =
            images.emplace(texture->file, Entry{Upload(*decoded, "cannot load " + texture->file)})
                .first;
    }
    found->second.user = texture;
    return found->second.image;
}

void ImageCache::Expect(const TextureRef& texture) {
    if (const auto found = images.find(texture->file); found != images.end()) {
        found->second.user = texture;
        return;
    }
    expected.insert_or_assign(texture->file, texture);
    ahead.Request(texture->file);
}

void ImageCache::TrimFor(const DrawList& frame) {
    // A texture made by the new screen takes over the image that its file has already.
    std::set<std::string_view> shown;
    for (const Drawn& drawn : frame) {
        if (const auto* image = std::get_if<DrawnImage>(&drawn); image != nullptr) {
            shown.insert(image->texture->file);
            if (const auto found = images.find(image->texture->file); found != images.end()) {
                found->second.user = image->texture;
            }
        }
    }
    spares.clear();
    for (auto& [file, entry] : images) {
        if (entry.image.large && !shown.contains(file)) {
            spares.push_back(std::move(entry.image.pixels));
        }
    }
    std::erase_if(images, [](const auto& entry) {
        return entry.second.user.expired() || !entry.second.image.pixels;
    });
    std::erase_if(expected, [this](const auto& entry) {
        if (!entry.second.expired()) {
            return false;
        }
        ahead.Drop(entry.first);
        return true;
    });
}

void ImageCache::StartFrame(const DrawList& frame,
                            const std::function<bool(const DrawnImage&)>& seen) {
    std::vector<std::string_view> needed;
    for (const Drawn& drawn : frame) {
        const auto* image = std::get_if<DrawnImage>(&drawn);
        if (image != nullptr && seen(*image) && !images.contains(image->texture->file) &&
            std::ranges::find(needed, image->texture->file) == needed.end()) {
            needed.emplace_back(image->texture->file);
        }
    }
    ahead.NextFrame(needed);
}

ImageCache::Image ImageCache::Upload(const DecodedImage& decoded, std::string_view failure) {
    SdlPtr<SDL_Texture> pixels = SpareOrNew(decoded.width, decoded.height, failure);
    if (SDL_UpdateTexture(pixels.get(), nullptr, decoded.pixels.data(), decoded.Pitch()) != 0) {
        ThrowSdlError(failure);
    }
    return {std::move(pixels), decoded.opaque, decoded.width * decoded.height > kLargeImagePixels};
}

SdlPtr<SDL_Texture> ImageCache::SpareOrNew(int width, int height, std::string_view failure) {
    for (SdlPtr<SDL_Texture>& spare : spares) {
        SDL_Point size{};
        if (spare && SDL_QueryTexture(spare.get(), nullptr, nullptr, &size.x, &size.y) == 0 &&
            size.x == width && size.y == height) {
            return std::move(spare);
        }
    }
    auto texture = Own(
        SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, width, height), failure);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace lexipond
