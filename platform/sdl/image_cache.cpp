#include "platform/sdl/image_cache.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;

// The drawing thread decodes too, when it would otherwise wait, so a new board's three large
// pictures decode side by side. The memory budget, not the number of workers, bounds what they
// hold.
constexpr unsigned kWorkers = 2;

bool IsLarge(int width, int height) { return width * height > kLargeImagePixels; }

bool IsLarge(const UploadedImage& uploaded) { return IsLarge(uploaded.width, uploaded.height); }

}  // namespace

ImageCache::ImageCache(SDL_Renderer& renderer, const AssetFiles& assets, std::function<void()> wake)
    : renderer(renderer), pool(assets, budget, kWorkers, std::move(wake)) {}

const UploadedImage& ImageCache::Get(const PictureRef& picture) {
    auto found = images.find(picture->file);
    if (found == images.end()) {
        // What else this frame needs is uploaded while it waits.
        const DecodePool::Decoded decoded = pool.Take(
            picture->file, [this](const std::string& file, const DecodePool::Decoded& other) {
                UploadShown(file, other.image);
            });
        found = UploadShown(picture->file, decoded.image);
    }
    found->second.user = picture;
    return found->second.uploaded;
}

void ImageCache::Prefetch(const PictureRef& picture) {
    if (const auto found = images.find(picture->file); found != images.end()) {
        found->second.user = picture;
        return;
    }
    prefetched.insert_or_assign(picture->file, picture);
    pool.Prefetch(picture->file);
}

void ImageCache::TrimFor(const DrawList& frame) {
    // A `Picture` made by the new screen takes over the upload that its file has already.
    std::set<std::string_view> shown;
    for (const Drawn& drawn : frame) {
        if (const auto* image = std::get_if<DrawnImage>(&drawn); image != nullptr) {
            shown.insert(image->picture->file);
            if (const auto found = images.find(image->picture->file); found != images.end()) {
                found->second.user = image->picture;
                // From now on it counts among those on show.
                found->second.ahead = {};
            }
        }
    }
    GiveBackShortfall();
    std::vector<UploadedImage> unused;
    for (auto next = images.begin(); next != images.end();) {
        auto& [file, entry] = *next;
        if (IsLarge(entry.uploaded) && !entry.ahead && !shown.contains(file)) {
            unused.push_back(std::move(entry.uploaded));
        }
        next =
            entry.uploaded.texture && !entry.user.expired() ? std::next(next) : images.erase(next);
    }
    texturePool.Refill(std::move(unused));
    std::erase_if(prefetched, [this](const auto& entry) {
        if (!entry.second.expired()) {
            return false;
        }
        pool.Drop(entry.first);
        return true;
    });
}

// A prefetch waits for memory that the decoding pool cannot push out. Textures uploaded ahead for
// older prefetches, if they hold it, go as they give way in the pool's order, what is ranked last
// first, until it has what it lacks.
void ImageCache::GiveBackShortfall() {
    const std::optional<DecodePool::Shortfall> shortfall = pool.TakeShortfall();
    if (!shortfall) {
        return;
    }
    std::vector<Entries::iterator> older;
    for (auto entry = images.begin(); entry != images.end(); ++entry) {
        if (entry->second.ahead && entry->second.rank.GivesWayTo(shortfall->askedBefore)) {
            older.push_back(entry);
        }
    }
    std::ranges::sort(older, DecodePool::GivesWayBefore,
                      [](const auto& entry) { return entry->second.rank; });
    std::size_t given = 0;
    for (const auto& entry : older) {
        if (given >= shortfall->bytes) {
            break;
        }
        given += entry->second.ahead.Bytes();
        images.erase(entry);
    }
}

void ImageCache::StartFrame(const DrawList& frame,
                            const std::function<bool(const DrawnImage&)>& seen) {
    std::vector<std::string_view> needed;
    for (const Drawn& drawn : frame) {
        const auto* image = std::get_if<DrawnImage>(&drawn);
        if (image != nullptr && seen(*image) && !images.contains(image->picture->file) &&
            std::ranges::find(needed, image->picture->file) == needed.end()) {
            needed.emplace_back(image->picture->file);
        }
    }
    SetMemoryLimit();
    pool.NextFrame(needed);
}

// Pixels that the frame being drawn shows, uploaded.
ImageCache::Entries::iterator ImageCache::UploadShown(const std::string& file,
                                                      const DecodedImage& decoded) {
    prefetched.erase(file);
    return images.try_emplace(file, Entry{Upload(decoded, file)}).first;
}

void ImageCache::SkipFrame() {
    SetMemoryLimit();
    pool.NextFrame();
    pool.FrameShown();
}

std::size_t ImageCache::BytesOnShow() const {
    std::size_t shown = texturePool.Bytes();
    for (const auto& [file, entry] : images) {
        shown += entry.ahead ? 0 : entry.uploaded.Bytes();
    }
    return shown;
}

void ImageCache::SetMemoryLimit() { budget.SetLimit(MemoryBudget::LimitBeside(BytesOnShow())); }

void ImageCache::UploadAhead(std::chrono::steady_clock::time_point deadline) {
    // A large picture the shape of one on show mostly takes its place, as the next help page or
    // theme does, and is uploaded into that one's texture then: that costs less than a new texture,
    // and holds no second one beside it.
    std::set<std::pair<int, int>> shapesOnShow;
    for (const auto& [file, entry] : images) {
        if (IsLarge(entry.uploaded) && !entry.ahead) {
            shapesOnShow.emplace(entry.uploaded.width, entry.uploaded.height);
        }
    }
    const auto worthMaking = [&](const DecodePool::Shape& shape) {
        return !(IsLarge(shape.width, shape.height) &&
                 shapesOnShow.contains({shape.width, shape.height})) &&
               uploads.Fits(RgbaBytes(shape.width, shape.height), deadline);
    };
    const std::size_t pooled = texturePool.Bytes();
    for (auto next = prefetched.begin(); next != prefetched.end();) {
        const auto [file, user] = *next;
        const std::optional<DecodePool::Shape> ready = pool.Ready(file);
        // A worker may still let it go in between, for a newer prefetch.
        std::optional<DecodePool::Decoded> decoded =
            ready && !user.expired() && worthMaking(*ready) ? pool.TakeReady(file) : std::nullopt;
        if (!decoded) {
            ++next;
            continue;
        }
        images.insert_or_assign(file, Entry{.uploaded = Upload(decoded->image, file),
                                            .user = user,
                                            .ahead = std::move(decoded->share),
                                            .rank = decoded->rank});
        next = prefetched.erase(next);
    }
    // A pooled texture that was uploaded into is counted by its share alone from now on, and no
    // longer among those on show.
    if (texturePool.Bytes() != pooled) {
        SetMemoryLimit();
    }
}

UploadedImage ImageCache::Upload(const DecodedImage& decoded, std::string_view file) {
    const std::string failure = "cannot load " + std::string(file);
    const auto start = std::chrono::steady_clock::now();
    SdlPtr<SDL_Texture> texture = texturePool.Take(decoded.width, decoded.height);
    const bool isNew = !texture;
    if (isNew) {
        texture = CreatePictureTexture(renderer, decoded.width, decoded.height, failure);
    }
    if (SDL_UpdateTexture(texture.get(), nullptr, decoded.pixels.data(), decoded.Pitch()) != 0) {
        ThrowSdlError(failure);
    }
    // A small texture costs more by the byte, but little in all.
    if (isNew && IsLarge(decoded.width, decoded.height)) {
        uploads.Measured(decoded.Bytes(), std::chrono::steady_clock::now() - start);
    }
    return {std::move(texture), decoded.width, decoded.height, decoded.opaque};
}

}  // namespace lexipond
