#include "platform/sdl/image_cache.h"

#include <algorithm>
#include <set>
#include <utility>

namespace lexipond {
namespace {

constexpr int kLargeImagePixels = 512 * 1024;

// The decoder's own layout, which needs no conversion on the way up.
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

// All pictures, on show and held ahead, are held to this, but for the room below: a screen that
// shows little may decode much of the next one ahead.
constexpr std::size_t kPictureBytes = std::size_t{20} << 20U;

// Room for one full-screen image or help frame, held ahead beside those on show, however much
// those are.
constexpr std::size_t kRoomAhead = std::size_t{8} << 20U;

// The drawing thread decodes too, when it would otherwise wait, so a new board's three large
// pictures decode side by side. The room, not the number of workers, bounds what they hold.
constexpr unsigned kWorkers = 2;

bool IsLarge(int width, int height) { return width * height > kLargeImagePixels; }

}  // namespace

bool ImageCache::Image::IsLarge() const { return lexipond::IsLarge(width, height); }

ImageCache::ImageCache(SDL_Renderer& renderer, const AssetFiles& assets,
                       std::function<void()> decodedAhead)
    : renderer(renderer), ahead(assets, kRoomAhead, kWorkers, std::move(decodedAhead)) {}

const ImageCache::Image& ImageCache::Get(const TextureRef& texture) {
    auto found = images.find(texture->file);
    if (found == images.end()) {
        // What else this frame needs is uploaded while it waits.
        const DecodeAhead::Taken decoded = ahead.Take(
            texture->file,
            [this](const std::string& file, DecodeAhead::Taken pixels) { Hold(file, *pixels); });
        found = Hold(texture->file, *decoded);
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
                // From now on it counts among those on show.
                if (std::exchange(found->second.madeAhead, false)) {
                    ahead.Drop(found->first);
                }
            }
        }
    }
    spares.clear();
    for (auto next = images.begin(); next != images.end();) {
        auto& [file, entry] = *next;
        if (entry.image.IsLarge() && !entry.madeAhead && !shown.contains(file)) {
            spares.push_back(std::move(entry.image));
        }
        if (entry.image.pixels && !entry.user.expired() &&
            !(entry.madeAhead && ahead.IsAskedBack(file))) {
            ++next;
            continue;
        }
        next = Erase(next);
    }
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
    if (!needed.empty()) {
        LetGoOfTwins();
    }
    ahead.SetRoom(RoomAhead());
    ahead.NextFrame(needed);
}

// A frame that must decode pictures now, as the help's first does, may need all the room there
// is, and a twin made ahead would only be let go after it. So it goes now, and is expected again.
// The driver gives back a texture's memory only once it has done what it was asked before.
void ImageCache::LetGoOfTwins() {
    bool letGo = false;
    for (auto next = images.begin(); next != images.end();) {
        if (!next->second.madeAhead || !next->second.twin) {
            ++next;
            continue;
        }
        const std::string file = next->first;
        const std::weak_ptr<const Texture> user = next->second.user;
        next = Erase(next);
        letGo = true;
        if (!user.expired()) {
            expected.insert_or_assign(file, user);
            ahead.Request(file);
        }
    }
    if (letGo) {
        FinishDrawing(renderer);
    }
}

// Pixels that the frame being drawn shows, uploaded.
ImageCache::Entries::iterator ImageCache::Hold(const std::string& file,
                                               const DecodedImage& pixels) {
    expected.erase(file);
    return images.try_emplace(file, Entry{Upload(pixels, "cannot load " + file)}).first;
}

// The texture goes before its room ahead, if it has one, is given back.
ImageCache::Entries::iterator ImageCache::Erase(Entries::iterator entry) {
    const std::string file = entry->first;
    const bool madeAhead = entry->second.madeAhead;
    const auto next = images.erase(entry);
    if (madeAhead) {
        ahead.Drop(file);
    }
    return next;
}

void ImageCache::SkipFrame() {
    ahead.SetRoom(RoomAhead());
    ahead.NextFrame();
    ahead.FrameShown();
}

std::size_t ImageCache::BytesOnShow() const {
    std::size_t shown = 0;
    for (const auto& [file, entry] : images) {
        shown += entry.madeAhead ? 0 : entry.image.Bytes();
    }
    for (const Image& spare : spares) {
        shown += spare.pixels ? spare.Bytes() : 0;
    }
    return shown;
}

std::size_t ImageCache::RoomAhead() const {
    return std::max(kRoomAhead, kPictureBytes - std::min(BytesOnShow(), kPictureBytes));
}

void ImageCache::MakeAhead(std::chrono::steady_clock::time_point deadline) {
    // A large image the shape of one on show mostly takes its place, and is painted over it then,
    // which costs less than a new texture. It is made now only if that texture fits beside all
    // that is held, its own pixels too, within what the pictures and their room ahead may hold:
    // a theme's next background on a board whose help is closed does, a help page does not.
    std::set<std::pair<int, int>> shapesOnShow;
    for (const auto& [file, entry] : images) {
        if (entry.image.IsLarge() && !entry.madeAhead) {
            shapesOnShow.emplace(entry.image.width, entry.image.height);
        }
    }
    const auto isTwin = [&](int width, int height) {
        return IsLarge(width, height) && shapesOnShow.contains({width, height});
    };
    const std::size_t held = BytesOnShow() + ahead.HeldBytes();
    const auto worthMaking = [&](const DecodeAhead::Shape& shape) {
        const auto bytes = std::size_t{4} * static_cast<std::size_t>(shape.width) *
                           static_cast<std::size_t>(shape.height);
        const std::chrono::duration<double> takes(secondsPerByte * static_cast<double>(bytes));
        const bool waits =
            isTwin(shape.width, shape.height) && held + bytes > kPictureBytes + kRoomAhead;
        return !waits && std::chrono::steady_clock::now() + takes <= deadline;
    };
    for (auto next = expected.begin(); next != expected.end();) {
        const auto [file, user] = *next;
        const std::optional<DecodeAhead::Shape> ready = ahead.Ready(file);
        // A worker may still let it go in between, for a newer guess.
        const std::optional<DecodedImage> decoded =
            ready && !user.expired() && worthMaking(*ready) ? ahead.TakeAhead(file) : std::nullopt;
        if (!decoded) {
            ++next;
            continue;
        }
        images.insert_or_assign(file,
                                Entry{Upload(*decoded, "cannot load " + file), user,
                                      /*madeAhead=*/true, isTwin(decoded->width, decoded->height)});
        next = expected.erase(next);
    }
}

ImageCache::Image ImageCache::Upload(const DecodedImage& decoded, std::string_view failure) {
    const auto start = std::chrono::steady_clock::now();
    SdlPtr<SDL_Texture> pixels = TakeSpare(decoded.width, decoded.height);
    const bool isNew = !pixels;
    if (isNew) {
        pixels = Own(SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, decoded.width,
                                       decoded.height),
                     failure);
        SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(pixels.get(), nullptr, decoded.pixels.data(), decoded.Pitch()) != 0) {
        ThrowSdlError(failure);
    }
    // The system clears the memory of a new texture, which costs more than painting over a spare;
    // a small one costs more by the byte, but little in all.
    if (isNew && IsLarge(decoded.width, decoded.height)) {
        secondsPerByte =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            static_cast<double>(decoded.Bytes());
    }
    return {std::move(pixels), decoded.width, decoded.height, decoded.opaque};
}

SdlPtr<SDL_Texture> ImageCache::TakeSpare(int width, int height) {
    for (Image& spare : spares) {
        if (spare.pixels && spare.width == width && spare.height == height) {
            return std::move(spare.pixels);
        }
    }
    return nullptr;
}

}  // namespace lexipond
