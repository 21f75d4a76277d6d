#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lexipond {
namespace {

// Larger than any picture of the game; a header that says more is damage, not a picture.
constexpr std::uint32_t kLargestSide = 8192;

struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

// Smooth scaling mixes each pixel with its neighbours, clear ones too, and clear pixels are mostly
// black. So a clear pixel takes the colour of a visible neighbour, and edges get no dark fringe.
void BleedIntoClearPixels(DecodedImage& image) {
    const auto row = [&](int y) {
        return reinterpret_cast<Rgba*>(image.pixels.data() +
                                       std::ptrdiff_t{image.Pitch()} *
                                           std::clamp(y, 0, image.height - 1));
    };
    for (int y = 0; y < image.height; ++y) {
        const Rgba* const above = row(y - 1);
        Rgba* const here = row(y);
        const Rgba* const below = row(y + 1);
        for (int x = 0; x < image.width; ++x) {
            if (here[x].a != 0) {
                continue;
            }
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, image.width - 1);
            // Most clear pixels lie in clear surroundings, and one test settles those.
            if ((here[left].a | here[right].a | above[left].a | above[x].a | above[right].a |
                 below[left].a | below[x].a | below[right].a) == 0) {
                continue;
            }
            for (const Rgba& near : {here[left], here[right], above[x], below[x], above[left],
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

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

DecodedImage Blank(int width, int height, bool opaque) {
    DecodedImage image{.width = width, .height = height, .opaque = opaque};
    image.pixels.resize(image.Bytes());
    return image;
}

}  // namespace

EncodedImage::EncodedImage(const AssetFiles& assets, std::string_view file)
    : corrupt(assets.Corrupt(file)), bytes(assets.ReadAll(file)) {
    if (!IsPng(bytes)) {
        const SdlPtr<SDL_RWops> source(
            SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        if (IsTruncatedJpeg(*source)) {
            Fail("the file is cut short");
        }
        other.reset(IMG_Load_RW(source.get(), SDL_FALSE));
        if (!other) {
            Fail(SDL_GetError());
        }
        return;
    }
    png.reset(spng_ctx_new(0));
    if (!png) {
        Fail("out of memory");
    }
    spng_set_image_limits(png.get(), kLargestSide, kLargestSide);
    if (const int error = spng_set_png_buffer(png.get(), bytes.data(), bytes.size()); error != 0) {
        Fail(spng_strerror(error));
    }
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(png.get(), &header); error != 0) {
        Fail(spng_strerror(error));
    }
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    spng_trns transparency{};
    opaque = (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR ||
              header.color_type == SPNG_COLOR_TYPE_GRAYSCALE) &&
             spng_get_trns(png.get(), &transparency) == SPNG_ECHUNKAVAIL;
}

void EncodedImage::Release::operator()(spng_ctx* context) const { spng_ctx_free(context); }

std::size_t EncodedImage::DecodedBytes() const {
    const SDL_Point size = png ? SDL_Point{width, height} : SDL_Point{other->w, other->h};
    return std::size_t{4} * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

DecodedImage EncodedImage::Decode(const std::stop_token& stop) {
    return png ? DecodePng(stop) : DecodeOther();
}

DecodedImage EncodedImage::DecodePng(const std::stop_token& stop) {
    DecodedImage image = Blank(width, height, opaque);
    const auto pitch = static_cast<std::size_t>(image.Pitch());
    int error = spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8,
                                  SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    // Row by row, into the row that each belongs to, which an interlaced image visits more than
    // once.
    spng_row_info row{};
    while (error == 0) {
        if (stop.stop_requested()) {
            return {};
        }
        error = spng_get_row_info(png.get(), &row);
        if (error == 0) {
            error = spng_decode_row(png.get(), image.pixels.data() + row.row_num * pitch, pitch);
        }
    }
    if (error != SPNG_EOI) {
        Fail(spng_strerror(error));
    }
    if (!opaque) {
        BleedIntoClearPixels(image);
    }
    return image;
}

DecodedImage EncodedImage::DecodeOther() {
    const bool opaque = SDL_ISPIXELFORMAT_ALPHA(other->format->format) == SDL_FALSE &&
                        SDL_HasColorKey(other.get()) == SDL_FALSE;
    // A colour key or a palette becomes clear pixels on the way.
    const SdlPtr<SDL_Surface> rgba(
        SDL_ConvertSurfaceFormat(other.get(), SDL_PIXELFORMAT_RGBA32, 0));
    DecodedImage image = Blank(other->w, other->h, opaque);
    if (!rgba ||
        SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch()) != 0) {
        Fail(SDL_GetError());
    }
    if (!opaque) {
        BleedIntoClearPixels(image);
    }
    return image;
}

void EncodedImage::Fail(std::string_view reason) const {
    throw std::runtime_error(corrupt + ": " + std::string(reason));
}

}  // namespace lexipond
