#include "platform/sdl/image_decoder.h"

#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/sdl/jpeg_decompressor.h"

namespace lexipond {
namespace {

// Larger than any picture of the game; a header that says more is damage, not a picture. It is
// checked before any pixel memory is taken.
constexpr std::uint32_t kLargestSide = 8192;

// More than a file of the largest sides needs, which is checked before the file is read. A PNG of
// 16-bit RGBA stored without compression takes 8 bytes a pixel, a JPEG less; a ninth byte leaves
// room for framing and metadata.
constexpr std::size_t kLargestFile = std::size_t{9} * kLargestSide * kLargestSide;

// What the PNG library keeps of the chunks beside the pixels, none of which the game reads: text,
// inflated or not, a colour profile, inflated, and the like. A profile is seldom over a few hundred
// kilobytes; a chunk that inflates to more, or chunks that take more together, are refused before
// they take it, however little they take packed. (The number of chunks kept stays the library's
// thousand: this version takes no other.)
constexpr std::size_t kLargestChunk = std::size_t{1} << 20U;
constexpr std::size_t kLargestChunks = std::size_t{4} << 20U;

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

// What every decoding ends with.
void Finish(DecodedImage& image) {
    if (!image.opaque) {
        BleedIntoClearPixels(image);
    }
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The start-of-image marker and the first byte of the next one.
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

std::uint32_t ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    return ByteAt(bytes, at) << 24U | ByteAt(bytes, at + 1) << 16U | ByteAt(bytes, at + 2) << 8U |
           ByteAt(bytes, at + 3);
}

constexpr std::string_view kCutShort = "the file is cut short";

struct FreeInflater {
    void operator()(libdeflate_decompressor* inflater) const {
        libdeflate_free_decompressor(inflater);
    }
};

// A filtered byte's predictor, from its left, upper and upper left neighbours.
enum class RowFilter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Unfilters one row of `kChannels` bytes a pixel into RGBA. The row may lie in the same memory,
// behind its place: each pixel is read before its place is written. `above` is the row above,
// unfiltered, or zeros.
template <std::size_t kChannels, RowFilter kFilter>
void UnfilterRow(const std::uint8_t* row, std::uint8_t* out, const std::uint8_t* above,
                 std::size_t width) {
    for (std::size_t x = 0; x < width; ++x) {
        std::array<std::uint8_t, kChannels> read{};
        std::memcpy(read.data(), row + x * kChannels, kChannels);
        std::uint8_t* const pixel = out + x * 4;
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            const int left = x > 0 ? (pixel - 4)[channel] : 0;
            const int up = above[x * 4 + channel];
            const int upLeft = x > 0 ? (above + x * 4 - 4)[channel] : 0;
            int predicted = 0;
            if constexpr (kFilter == RowFilter::kSub) {
                predicted = left;
            } else if constexpr (kFilter == RowFilter::kUp) {
                predicted = up;
            } else if constexpr (kFilter == RowFilter::kAverage) {
                predicted = (left + up) / 2;
            } else if constexpr (kFilter == RowFilter::kPaeth) {
                predicted = Paeth(left, up, upLeft);
            }
            pixel[channel] = static_cast<std::uint8_t>(read[channel] + predicted);
        }
        if constexpr (kChannels == 3) {
            pixel[3] = 255;
        }
    }
}

// False if the filter is none of the five.
template <std::size_t kChannels>
bool UnfilterRow(std::uint8_t filter, const std::uint8_t* row, std::uint8_t* out,
                 const std::uint8_t* above, std::size_t width) {
    using Unfilter = void (*)(const std::uint8_t*, std::uint8_t*, const std::uint8_t*, std::size_t);
    constexpr std::array<Unfilter, 5> kByFilter{
        &UnfilterRow<kChannels, RowFilter::kNone>, &UnfilterRow<kChannels, RowFilter::kSub>,
        &UnfilterRow<kChannels, RowFilter::kUp>, &UnfilterRow<kChannels, RowFilter::kAverage>,
        &UnfilterRow<kChannels, RowFilter::kPaeth>};
    if (filter >= kByFilter.size()) {
        return false;
    }
    kByFilter.at(filter)(row, out, above, width);
    return true;
}

DecodedImage Blank(int width, int height, bool opaque) {
    DecodedImage image{.width = width, .height = height, .opaque = opaque};
    image.pixels.resize(image.Bytes());
    return image;
}

}  // namespace

// Only the two formats that the game ships are read, known by their signatures: a decoder that
// detects any format from its content would take any file, of any claimed size.
EncodedImage::EncodedImage(const AssetFiles& assets, std::string_view file)
    : corrupt(assets.Corrupt(file)), bytes(assets.ReadAll(file, kLargestFile)) {
    if (bytes.starts_with(kJpegSignature)) {
        ReadJpegHeader();
    } else if (bytes.starts_with(kPngSignature)) {
        ReadPngHeader();
    } else {
        Fail("it is neither a PNG nor a JPEG");
    }
}

void EncodedImage::ReadPngHeader() {
    png.reset(spng_ctx_new(0));
    if (!png) {
        Fail("out of memory");
    }
    spng_set_image_limits(png.get(), kLargestSide, kLargestSide);
    spng_set_chunk_limits(png.get(), kLargestChunk, kLargestChunks);
    if (const int error = spng_set_png_buffer(png.get(), bytes.data(), bytes.size()); error != 0) {
        Fail(spng_strerror(error));
    }
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(png.get(), &header); error != 0) {
        Fail(spng_strerror(error));
    }
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    // Asking for a chunk has the library read and check every chunk before the image data, as it
    // does before it decodes: their checksums, order and lengths, and that no critical chunk is
    // unknown. The fast path below relies on that.
    spng_trns transparency{};
    const int colourKey = spng_get_trns(png.get(), &transparency);
    if (colourKey != 0 && colourKey != SPNG_ECHUNKAVAIL) {
        Fail(spng_strerror(colourKey));
    }
    if (header.color_type == SPNG_COLOR_TYPE_INDEXED) {
        indexBits = header.bit_depth;
    }
    opaque = (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR ||
              header.color_type == SPNG_COLOR_TYPE_GRAYSCALE) &&
             colourKey == SPNG_ECHUNKAVAIL;
    // As the game's pictures are saved. A colour key, a palette, grey, deeper colours and
    // interlacing are left to the library.
    if (header.bit_depth == 8 && header.interlace_method == SPNG_INTERLACE_NONE) {
        if (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) {
            plainChannels = 4;
        } else if (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR && opaque) {
            plainChannels = 3;
        }
    }
}

// The sides are those that the library will decode, as it reads them; no walk of the markers of
// our own can be sure to find the same.
void EncodedImage::ReadJpegHeader() {
    jpeg = std::make_unique<JpegDecompressor>(bytes);
    if (!jpeg->ReadHeader()) {
        Fail(jpeg->Why());
    }
    width = jpeg->Width();
    height = jpeg->Height();
    if (std::cmp_greater(width, kLargestSide) || std::cmp_greater(height, kLargestSide)) {
        Fail("its sides are out of bounds");
    }
    opaque = true;
}

EncodedImage::~EncodedImage() = default;

void EncodedImage::Release::operator()(spng_ctx* context) const { spng_ctx_free(context); }

std::size_t EncodedImage::DecodedBytes() const { return RgbaBytes(width, height); }

DecodedImage EncodedImage::Decode(const std::stop_token& stop) {
    return png ? DecodePng(stop) : DecodeJpeg(stop);
}

// A palette's indices are decoded as they are stored, into the end of the image's memory, and then
// looked up from the first row: no row's colours reach into the indices of a row below.
DecodedImage EncodedImage::DecodePng(const std::stop_token& stop) {
    if (plainChannels != 0) {
        return DecodePlainPng(stop);
    }
    DecodedImage image = Blank(width, height, opaque);
    const auto pixelsWide = static_cast<std::size_t>(width);
    const std::size_t rowBytes = indexBits != 0
                                     ? (pixelsWide * static_cast<std::size_t>(indexBits) + 7) / 8
                                     : pixelsWide * 4;
    std::uint8_t* const rows =
        image.pixels.data() + image.pixels.size() - rowBytes * static_cast<std::size_t>(height);
    int error =
        spng_decode_image(png.get(), nullptr, 0, indexBits != 0 ? SPNG_FMT_PNG : SPNG_FMT_RGBA8,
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
            error = spng_decode_row(png.get(), rows + row.row_num * rowBytes, rowBytes);
        }
    }
    // Then to the end of the file, whose chunks are checked as those before the pixels were.
    if (error == SPNG_EOI) {
        error = spng_decode_chunks(png.get());
    }
    if (error != 0) {
        Fail(spng_strerror(error));
    }
    if (indexBits != 0) {
        LookUpColours(image, rows, rowBytes);
    }
    Finish(image);
    return image;
}

// As the library looks them up, with the alpha of a colour key, but an index past the palette is
// damage.
void EncodedImage::LookUpColours(DecodedImage& image, const std::uint8_t* indices,
                                 std::size_t rowBytes) const {
    spng_plte palette{};
    if (const int error = spng_get_plte(png.get(), &palette); error != 0) {
        Fail(spng_strerror(error));
    }
    spng_trns key{};
    const bool keyed = spng_get_trns(png.get(), &key) == 0;
    std::array<Rgba, 256> colours{};
    const std::span<const spng_plte_entry> entries(palette.entries, palette.n_entries);
    const std::span<const std::uint8_t> alphas(key.type3_alpha, keyed ? key.n_type3_entries : 0);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const spng_plte_entry& entry = entries[index];
        colours.at(index) = Rgba{.r = entry.red,
                                 .g = entry.green,
                                 .b = entry.blue,
                                 .a = index < alphas.size() ? alphas[index] : std::uint8_t{255}};
    }
    const auto bits = static_cast<unsigned>(indexBits);
    const unsigned perByte = 8 / bits;
    const unsigned mask = (1U << bits) - 1;
    std::vector<std::uint8_t> row(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(row.data(), indices + static_cast<std::size_t>(y) * rowBytes, rowBytes);
        auto* const out =
            reinterpret_cast<Rgba*>(image.pixels.data() + std::ptrdiff_t{image.Pitch()} * y);
        for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
            const unsigned shift = 8 - bits * (static_cast<unsigned>(x % perByte) + 1);
            const unsigned index = static_cast<unsigned>(row[x / perByte] >> shift) & mask;
            if (index >= palette.n_entries) {
                Fail("a pixel's index is past its palette");
            }
            out[x] = colours.at(index);
        }
    }
}

// The rows are inflated at once, by a library that does it in half the time that zlib takes, and
// into the end of the image's own memory. Each row is then unfiltered into its place, from the
// first: no row's place reaches into a row that is yet to be read.
DecodedImage EncodedImage::DecodePlainPng(const std::stop_token& stop) const {
    const std::string packed = PackedRows();
    const auto channels = static_cast<std::size_t>(plainChannels);
    const auto pixelsWide = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    const std::size_t rowBytes = 1 + pixelsWide * channels;  // With the filter's own byte.
    const std::size_t pitch = pixelsWide * 4;
    DecodedImage image{.width = width, .height = height, .opaque = opaque};
    image.pixels.resize(std::max(pitch, rowBytes) * rows);
    std::uint8_t* const filtered = image.pixels.data() + image.pixels.size() - rowBytes * rows;

    const std::unique_ptr<libdeflate_decompressor, FreeInflater> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) {
        Fail("out of memory");
    }
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), filtered,
                                   rowBytes * rows, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != rowBytes * rows) {
        Fail("its pixels are damaged");
    }
    const std::vector<std::uint8_t> zeros(pitch);
    for (std::size_t y = 0; y < rows; ++y) {
        if (stop.stop_requested()) {
            return {};
        }
        const std::uint8_t* const row = filtered + y * rowBytes;
        std::uint8_t* const out = image.pixels.data() + y * pitch;
        const std::uint8_t* const above = y > 0 ? out - pitch : zeros.data();
        if (!(channels == 4 ? UnfilterRow<4>(row[0], row + 1, out, above, pixelsWide)
                            : UnfilterRow<3>(row[0], row + 1, out, above, pixelsWide))) {
            Fail("a row has an unknown filter");
        }
    }
    image.pixels.resize(pitch * rows);
    Finish(image);
    return image;
}

// The compressed rows of the image's data chunks, each checked against its checksum. As the
// library reads them, they end at the first chunk of another kind, and the stream must end there;
// as it reads on, to the end of the file: no more data follows them, nor any critical chunk but
// the end, which is empty and whole. The chunks before them the library has read and checked.
std::string EncodedImage::PackedRows() const {
    constexpr std::size_t kFraming = 12;  // Length, kind and checksum.
    std::string packed;
    bool inRows = false;
    bool pastRows = false;
    for (std::size_t at = kPngSignature.size();;) {
        if (bytes.size() - at < kFraming || NumberAt(bytes, at) > bytes.size() - at - kFraming) {
            Fail(kCutShort);
        }
        const std::size_t length = NumberAt(bytes, at);
        const std::string_view kind = std::string_view(bytes).substr(at + 4, 4);
        const char* const checked = bytes.data() + at + 4;
        const auto sound = [&] {
            return libdeflate_crc32(0, checked, length + 4) == NumberAt(bytes, at + 8 + length);
        };
        // Its kind's first letter is upper case.
        const bool critical = (ByteAt(kind, 0) & 0x20U) == 0;
        pastRows = pastRows || (inRows && kind != "IDAT");
        if (kind == "IDAT") {
            if (pastRows) {
                Fail("its pixels are split by another chunk");
            }
            if (!sound()) {
                Fail("a chunk is damaged");
            }
            packed.append(checked + 4, length);
            inRows = true;
        } else if (pastRows && critical) {
            if (kind != "IEND") {
                Fail("a critical chunk other than the end follows its pixels");
            }
            if (length != 0 || !sound()) {
                Fail("its end is damaged");
            }
            return packed;
        }
        at += kFraming + length;
    }
}

DecodedImage EncodedImage::DecodeJpeg(const std::stop_token& stop) {
    DecodedImage image = Blank(width, height, opaque);
    if (!jpeg->ReadPixels(image.pixels.data(), static_cast<std::size_t>(image.Pitch()), stop)) {
        Fail(jpeg->Why());
    }
    if (stop.stop_requested()) {
        return {};
    }
    return image;
}

void EncodedImage::Fail(std::string_view reason) const {
    throw std::runtime_error(corrupt + ": " + std::string(reason));
}

}  // namespace lexipond
