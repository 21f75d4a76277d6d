#include "platform/sdl/image_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 11;

void AppendNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(number >> static_cast<unsigned>(shift) & 0xFFU);
    }
}

void AppendChunk(std::string& png, const std::string& kind, const std::string& body) {
    AppendNumber(png, static_cast<std::uint32_t>(body.size()));
    const std::string named = kind + body;
    png += named;
    AppendNumber(png,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(named.data()),
                                                  static_cast<uInt>(named.size()))));
}

// An RGBA PNG of unfiltered rows, laid out in seven passes if it is interlaced, as no library at
// hand writes them.
std::string Png(const std::vector<std::uint8_t>& pixels, bool interlaced) {
    struct Pass {
        int x, y, dx, dy;
    };
    constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8},
                                          {4, 0, 8, 8},
                                          {0, 4, 4, 8},
                                          {2, 0, 4, 4},
                                          {0, 2, 2, 4},
                                          {1, 0, 2, 2},
                                          {0, 1, 1, 2}}};
    constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    std::string rows;
    for (const Pass& pass : interlaced ? std::span<const Pass>(kAdam7) : std::span(kWhole)) {
        for (int y = pass.y; y < kHeight && pass.x < kWidth; y += pass.dy) {
            rows += '\0';
            for (int x = pass.x; x < kWidth; x += pass.dx) {
                const auto at = static_cast<std::size_t>(y * kWidth + x) * 4;
                rows.append(reinterpret_cast<const char*>(&pixels[at]), 4);
            }
        }
    }
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(size);

    std::string header;
    AppendNumber(header, kWidth);
    AppendNumber(header, kHeight);
    header += std::string{8, 6, 0, 0, static_cast<char>(interlaced ? 1 : 0)};
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

TEST(DecodingAPng, GivesEachRowItsPixelsInterlacedOrNotAndStopsWhenAsked) {
    std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 4);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 37 % 251);
    }
    const TempFolder folder;
    folder.Write("images.xml", "<images/>");
    const AssetFiles assets(folder.path);
    for (const bool interlaced : {false, true}) {
        folder.Write("picture.png", Png(pixels, interlaced));
        EXPECT_EQ(EncodedImage(assets, "picture.png").Decode().pixels, pixels) << interlaced;

        std::stop_source stop;
        stop.request_stop();
        EXPECT_TRUE(EncodedImage(assets, "picture.png").Decode(stop.get_token()).pixels.empty());
    }
}

}  // namespace
}  // namespace lexipond
