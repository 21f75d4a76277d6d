#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <spng.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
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

// Its length, kind, body and checksum.
std::string Chunk(const std::string& kind, const std::string& body) {
    std::string chunk;
    AppendNumber(chunk, static_cast<std::uint32_t>(body.size()));
    const std::string named = kind + body;
    chunk += named;
    AppendNumber(chunk,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(named.data()),
                                                  static_cast<uInt>(named.size()))));
    return chunk;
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
    png += Chunk("IHDR", header);
    // In two parts, as a saver may split them.
    png += Chunk("IDAT", packed.substr(0, packed.size() / 2));
    png += Chunk("IDAT", packed.substr(packed.size() / 2));
    png += Chunk("IEND", "");
    return png;
}

struct Assets : TempFolder {
    Assets() { Write("images.xml", "<images/>"); }
};

class Decoding : public testing::Test {
protected:
    Decoding() {
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            pixels[at] = at % 4 == 3 ? static_cast<std::uint8_t>(at * 11 % 200 + 55)
                                     : static_cast<std::uint8_t>(at * 37 % 251);
        }
    }

    const Assets folder;
    const AssetFiles assets{folder.path};
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4);
};

TEST_F(Decoding, GivesEachRowItsPixelsHoweverItIsFilteredAndStopsWhenAsked) {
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

// As the library decodes a PNG of any kind.
bool PngLibraryDecodes(const std::string& png) {
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
    std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 4);
    return spng_set_png_buffer(context.get(), png.data(), png.size()) == 0 &&
           spng_decode_image(context.get(), pixels.data(), pixels.size(), SPNG_FMT_RGBA8, 0) == 0;
}

// The bytes of a file that SDL writes.
template <class Save>
std::string Saved(const TempFolder& folder, const std::vector<std::uint8_t>& pixels, Save save) {
    const SdlPtr<SDL_Surface> surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), kWidth,
                                               kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32),
            "surface");
    const std::filesystem::path file = folder.path / "saved";
    EXPECT_EQ(save(surface.get(), file.c_str()), 0) << SDL_GetError();
    std::string bytes = folder.Read("saved");
    std::filesystem::remove(file);
    return bytes;
}

// The game ships PNGs and JPEGs of bounded sides. Anything else in a picture's place, or a picture
// whose header claims more, is refused before its pixels take memory, and what the PNG library
// refuses of a PNG the fast path refuses too.
TEST_F(Decoding, ReadsOnlyWholePngsAndJpegsOfBoundedSides) {
    const std::string png = Png(pixels, {});
    const std::size_t firstRows = png.find("IDAT") - 4;
    const std::size_t secondRows = png.find("IDAT", firstRows + 8) - 4;
    const std::string jpeg = Saved(folder, pixels, [](SDL_Surface* surface, const char* file) {
        return IMG_SaveJPG(surface, file, 90);
    });
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos) << "a baseline JPEG";
    const auto changed = [](std::string bytes, std::size_t at, const std::string& with) {
        return bytes.replace(at, with.size(), with);
    };
    const auto inserted = [](std::string bytes, std::size_t at, const std::string& with) {
        return bytes.insert(at, with);
    };
    const std::string bmp = Saved(folder, pixels, [](SDL_Surface* surface, const char* file) {
        return SDL_SaveBMP(surface, file);
    });
    const std::string gif("GIF89a\1\0\1\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;",
                          35);
    struct Case {
        const char* what;
        std::string bytes;
        bool whole = false;
    };
    for (const auto& [what, bytes, whole] : std::vector<Case>{
             {"a JPEG", jpeg, true},
             {"a JPEG with a byte after its end", jpeg + '\0', true},
             {"an empty file", ""},
             {"a GIF", gif},
             {"a BMP", bmp},
             {"a JPEG cut short", jpeg.substr(0, jpeg.size() - 8)},
             {"a JPEG taller than any picture", changed(jpeg, frame + 5, "\x20\x01")},
             {"a PNG wider than any picture", changed(png, 16, std::string("\0\0\x20\x01", 4))},
             {"a PNG whose header's checksum is damaged",
              changed(png, firstRows - 1,
                      std::string(1, static_cast<char>(png[firstRows - 1] ^ 1)))},
             {"a PNG whose rows' checksum is damaged",
              changed(png, secondRows - 1,
                      std::string(1, static_cast<char>(png[secondRows - 1] ^ 1)))},
             {"a PNG with an unknown critical chunk", inserted(png, firstRows, Chunk("ABCD", "?"))},
             {"a PNG with a chunk among its rows", inserted(png, secondRows, Chunk("abCd", "?"))},
             {"a PNG with a palette of a bad length",
              inserted(png, firstRows, Chunk("PLTE", "0123"))},
             {"a PNG with a row of an unknown filter", Png(pixels, {.filters = {5}})},
             {"a PNG cut short", png.substr(0, png.size() - 20)},
         }) {
        folder.Write("picture.png", bytes);
        if (bytes.starts_with("\x89PNG")) {
            EXPECT_EQ(PngLibraryDecodes(bytes), whole) << what;
        }
        try {
            const DecodedImage decoded = EncodedImage(assets, "picture.png").Decode();
            EXPECT_TRUE(whole && decoded.width == kWidth && decoded.height == kHeight)
                << what << " decoded, " << decoded.width << "x" << decoded.height;
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(whole) << what << ": " << error.what();
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("corrupt asset"),
                                                     testing::HasSubstr("picture.png"),
                                                     testing::Not(testing::HasSubstr("\n"))))
                << what;
        }
    }
}

// Pillow chooses a filter for each row, mostly the one that predicts from three neighbours, whose
// ties a hand-made picture seldom meets.
TEST_F(Decoding, GivesThePixelsThatSdlImageGivesOfPicturesFilteredByPillow) {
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
