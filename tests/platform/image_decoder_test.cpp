#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

std::uint8_t Predicted(std::uint8_t filter, int left, int up, int upLeft) {
    switch (filter) {
        case 1:
            return static_cast<std::uint8_t>(left);
        case 2:
            return static_cast<std::uint8_t>(up);
        case 3:
            return static_cast<std::uint8_t>((left + up) / 2);
        case 4: {
            const int guess = left + up - upLeft;
            const int toLeft = std::abs(guess - left);
            const int toUp = std::abs(guess - up);
            const int toUpLeft = std::abs(guess - upLeft);
            return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left
                                             : toUp <= toUpLeft                   ? up
                                                                                  : upLeft);
        }
        default:
            return 0;
    }
}

struct Saving {
    int channels = 4;  // RGB, or RGBA.
    bool interlaced = false;
    std::vector<std::uint8_t> filters{0};  // Row by row, over again.
};

// A PNG of 8-bit RGB or RGBA rows, each filtered as asked, laid out in seven passes if it is
// interlaced, as no library at hand writes them.
std::string Png(const std::vector<std::uint8_t>& pixels, const Saving& saving) {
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
    const auto channels = static_cast<std::size_t>(saving.channels);
    std::string rows;
    std::size_t rowNumber = 0;
    for (const Pass& pass : saving.interlaced ? std::span<const Pass>(kAdam7) : std::span(kWhole)) {
        std::vector<std::uint8_t> above;
        for (int y = pass.y; y < kHeight && pass.x < kWidth; y += pass.dy) {
            std::vector<std::uint8_t> row;
            for (int x = pass.x; x < kWidth; x += pass.dx) {
                const auto at = static_cast<std::size_t>(y * kWidth + x) * 4;
                row.insert(row.end(), &pixels[at], &pixels[at] + channels);
            }
            above.resize(row.size());
            const std::uint8_t filter = saving.filters[rowNumber++ % saving.filters.size()];
            rows += static_cast<char>(filter);
            for (std::size_t index = 0; index < row.size(); ++index) {
                const int left = index >= channels ? row[index - channels] : 0;
                const int upLeft = index >= channels ? above[index - channels] : 0;
                rows +=
                    static_cast<char>(row[index] - Predicted(filter, left, above[index], upLeft));
            }
            above = row;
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
    header += std::string{8, static_cast<char>(saving.channels == 4 ? 6 : 2), 0, 0,
                          static_cast<char>(saving.interlaced ? 1 : 0)};
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    // In two parts, as a saver may split them.
    AppendChunk(png, "IDAT", packed.substr(0, packed.size() / 2));
    AppendChunk(png, "IDAT", packed.substr(packed.size() / 2));
    AppendChunk(png, "IEND", "");
    return png;
}

struct Assets : TempFolder {
    Assets() { Write("images.xml", "<images/>"); }
};

class DecodingAPng : public testing::Test {
protected:
    DecodingAPng() {
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            pixels[at] = at % 4 == 3 ? static_cast<std::uint8_t>(at * 11 % 200 + 55)
                                     : static_cast<std::uint8_t>(at * 37 % 251);
        }
    }

    const Assets folder;
    const AssetFiles assets{folder.path};
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4);
};

TEST_F(DecodingAPng, GivesEachRowItsPixelsHoweverItIsFilteredAndStopsWhenAsked) {
    const std::vector<std::uint8_t> everyFilter{0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
    for (const Saving& saving :
         {Saving{}, Saving{.filters = {1}}, Saving{.filters = {2}}, Saving{.filters = {3}},
          Saving{.filters = {4}}, Saving{.filters = everyFilter},
          Saving{.channels = 3, .filters = everyFilter},
          Saving{.interlaced = true, .filters = everyFilter},
          Saving{.channels = 3, .interlaced = true}}) {
        const std::string name = std::to_string(saving.channels) + " channels, " +
                                 (saving.interlaced ? "interlaced, " : "") + "filters " +
                                 std::to_string(saving.filters.size());
        folder.Write("picture.png", Png(pixels, saving));
        std::vector<std::uint8_t> expected = pixels;
        for (std::size_t alpha = 3; saving.channels == 3 && alpha < expected.size(); alpha += 4) {
            expected[alpha] = 255;
        }
        EXPECT_EQ(EncodedImage(assets, "picture.png").Decode().pixels, expected) << name;

        std::stop_source stop;
        stop.request_stop();
        EXPECT_TRUE(EncodedImage(assets, "picture.png").Decode(stop.get_token()).pixels.empty())
            << name;
    }
}

TEST_F(DecodingAPng, ADamagedChunkOrRowFailsNamingTheFile) {
    const std::string whole = Png(pixels, {});
    std::string badChecksum = whole;
    badChecksum[whole.find("IDAT") + 6] ^= 1;
    std::string badFilter = Png(pixels, {.filters = {5}});
    for (const std::string& damaged :
         {badChecksum, badFilter, whole.substr(0, whole.size() - 20)}) {
        folder.Write("damaged.png", damaged);
        EXPECT_THROW(
            {
                try {
                    EncodedImage(assets, "damaged.png").Decode();
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), testing::HasSubstr("damaged.png"));
                    throw;
                }
            },
            std::runtime_error);
    }
}

// Pillow chooses a filter for each row, mostly the one that predicts from three neighbours, whose
// ties a hand-made picture seldom meets.
TEST_F(DecodingAPng, GivesThePixelsThatSdlImageGivesOfPicturesFilteredByPillow) {
    const std::filesystem::path plain =
        AssetFiles::DefaultFolder().parent_path() / "plain-pictures";
    for (const char* file : {"BG_3.png", "Simulator1_1.png", "BT_Hint.png"}) {
        std::filesystem::copy_file(plain / file, folder.path / file);
        const DecodedImage decoded = EncodedImage(assets, file).Decode();
        const auto loaded = Own(IMG_Load((plain / file).c_str()), file);
        const auto rgba =
            Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
        ASSERT_EQ(decoded.width, rgba->w);
        ASSERT_EQ(decoded.height, rgba->h);
        std::size_t differ = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* const row =
                static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
            for (std::size_t at = 0; at < static_cast<std::size_t>(rgba->w) * 4; at += 4) {
                const std::uint8_t* const ours =
                    &decoded.pixels[static_cast<std::size_t>(y * decoded.Pitch()) + at];
                // A clear pixel takes its neighbour's colour.
                const std::size_t compared = row[at + 3] == 0 ? 1 : 4;
                if (std::memcmp(ours + 4 - compared, row + at + 4 - compared, compared) != 0) {
                    ++differ;
                }
            }
        }
        EXPECT_EQ(differ, 0U) << file;
    }
}

}  // namespace
}  // namespace lexipond
