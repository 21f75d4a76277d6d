#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/asset_files.h"
#include "platform/sdl/sdl.h"

struct spng_ctx;

namespace lexipond {

class JpegDecompressor;

// The bytes of a picture of four bytes a pixel, decoded or in a texture.
constexpr std::size_t RgbaBytes(int width, int height) {
    return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Pixels as the renderer takes them: rows of RGBA bytes, top first, with no gaps. Clear pixels
// have already taken the colour of their visible neighbours.
struct DecodedImage {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint8_t> pixels{};

    int Pitch() const { return width * 4; }
    std::size_t Bytes() const { return RgbaBytes(width, height); }
};

// A PNG or JPEG file read into memory, if it is no larger than a picture of the largest sides
// needs, whose sides are known and checked against the largest, before its pixels are. Both steps
// may run on any thread, write nothing to stderr, and throw std::runtime_error naming a file that
// is missing, empty, of another format or corrupt.
class EncodedImage {
public:
    EncodedImage(const AssetFiles& assets, std::string_view file);
    // The decoder keeps a pointer into the bytes.
    EncodedImage(const EncodedImage&) = delete;
    EncodedImage& operator=(const EncodedImage&) = delete;
    ~EncodedImage();

    std::size_t DecodedBytes() const;
    // Once `stop` is asked for, it stops within a few rows, with no pixels.
    DecodedImage Decode(const std::stop_token& stop = {});

private:
    struct Release {
        void operator()(spng_ctx* context) const;
    };

    void ReadPngHeader();
    void ReadJpegHeader();
    DecodedImage DecodePng(const std::stop_token& stop);
    DecodedImage DecodePlainPng(const std::stop_token& stop) const;
    void LookUpColours(DecodedImage& image, const std::uint8_t* indices,
                       std::size_t rowBytes) const;
    std::string PackedRows() const;
    DecodedImage DecodeJpeg(const std::stop_token& stop);
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string corrupt;
    std::string bytes;
    // One of the two is set, by the format.
    std::unique_ptr<spng_ctx, Release> png;
    std::unique_ptr<JpegDecompressor> jpeg;
    int width = 0;
    int height = 0;
    bool opaque = false;
    // Of a PNG whose rows need only be inflated and unfiltered: 3 or 4, and otherwise 0.
    int plainChannels = 0;
    // Of a PNG of a palette: the bits of an index, and otherwise 0.
    int indexBits = 0;
};

}  // namespace lexipond
