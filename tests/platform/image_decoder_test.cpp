#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <spng.h>
#include <zlib.h>

#include <jpeglib.h>
#include <cstdio>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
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

// `bytes` packed with zlib.
std::string Deflated(const std::string& bytes) {
    std::string packed(compressBound(static_cast<uLong>(bytes.size())), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
    packed.resize(size);
    return packed;
}

struct Pass {
    int x, y, dx, dy;
};

// Where an image's pixels lie, pass by pass: all in one, or in seven if it is interlaced.
std::span<const Pass> Passes(bool interlaced) {
    static constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8},
                                                 {4, 0, 8, 8},
                                                 {0, 4, 4, 8},
                                                 {2, 0, 4, 4},
                                                 {0, 2, 2, 4},
                                                 {1, 0, 2, 2},
                                                 {0, 1, 1, 2}}};
    static constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    return interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
}

// A PNG of the sides, of a colour type and depth, with `chunks` before its rows.
std::string Framed(int colourType, int depth, bool interlaced, const std::string& chunks,
                   const std::string& rows) {
    std::string header;
    AppendNumber(header, kWidth);
    AppendNumber(header, kHeight);
    header += std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0,
                          static_cast<char>(interlaced ? 1 : 0)};
    const std::string packed = Deflated(rows);
    std::string png = "\x89PNG\r\n\x1a\n";
    png += Chunk("IHDR", header);
    png += chunks;
    // In two parts, as a saver may split them.
    png += Chunk("IDAT", packed.substr(0, packed.size() / 2));
    png += Chunk("IDAT", packed.substr(packed.size() / 2));
    png += Chunk("IEND", "");
    return png;
}

// A PNG of 8-bit RGB or RGBA rows, each filtered as asked, laid out in seven passes if it is
// interlaced, as no library at hand writes them.
std::string Png(const std::vector<std::uint8_t>& pixels, const Saving& saving) {
    const auto channels = static_cast<std::size_t>(saving.channels);
    std::string rows;
    std::size_t rowNumber = 0;
    for (const Pass& pass : Passes(saving.interlaced)) {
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
    return Framed(saving.channels == 4 ? 6 : 2, 8, saving.interlaced, "", rows);
}

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Palette {
    int bits = 8;
    bool interlaced = false;
    int colours = 16;
    int keyed = 0;  // Colours that have an alpha of their own.

    // Of an index, as stored: a colour key's alpha is never 0, whose colour would be another's.
    Rgba Colour(std::uint8_t index) const {
        return {
            static_cast<std::uint8_t>(index * 40), static_cast<std::uint8_t>(255 - index * 13),
            static_cast<std::uint8_t>(index * 7),
            index < keyed ? static_cast<std::uint8_t>(30 + index * 50 % 200) : std::uint8_t{255}};
    }
};

// A PNG of a palette's indices, `bits` each, laid out in seven passes if it is interlaced.
std::string PalettePng(const std::vector<std::uint8_t>& indices, const Palette& palette) {
    const auto bits = static_cast<unsigned>(palette.bits);
    std::string rows;
    for (const Pass& pass : Passes(palette.interlaced)) {
        for (int y = pass.y; y < kHeight && pass.x < kWidth; y += pass.dy) {
            rows += '\0';
            unsigned byte = 0;
            unsigned filled = 0;
            for (int x = pass.x; x < kWidth; x += pass.dx) {
                byte = byte << bits |
                       indices[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
                filled += bits;
                if (filled == 8) {
                    rows += static_cast<char>(byte);
                    byte = filled = 0;
                }
            }
            if (filled != 0) {
                rows += static_cast<char>(byte << (8 - filled));
            }
        }
    }
    std::string colours;
    std::string alphas;
    for (int index = 0; index < palette.colours; ++index) {
        const Rgba colour = palette.Colour(static_cast<std::uint8_t>(index));
        colours +=
            {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
        if (index < palette.keyed) {
            alphas += static_cast<char>(colour.a);
        }
    }
    return Framed(3, palette.bits, palette.interlaced,
                  Chunk("PLTE", colours) + (alphas.empty() ? "" : Chunk("tRNS", alphas)), rows);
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
             {"a JPEG with markers that stand alone and fill bytes",
              inserted(jpeg, 2, "\xFF\x01\xFF\xD0\xFF\xFF"), true},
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
// ties a hand-made picture seldom meets. The loading screen is a JPEG.
TEST_F(Decoding, GivesThePixelsThatSdlImageGivesOfTheGamesPicturesAndStopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    const std::filesystem::path plain =
        AssetFiles::DefaultFolder().parent_path() / "plain-pictures";
    for (const std::filesystem::path& path :
         {plain / "BG_3.png", plain / "Simulator1_1.png", plain / "BT_Hint.png",
          AssetFiles::DefaultFolder() / "Loddig_BG.jpg"}) {
        const std::string file = path.filename();
        std::filesystem::copy_file(path, folder.path / file);
        const DecodedImage decoded = EncodedImage(assets, file).Decode();
        const auto loaded = Own(IMG_Load(path.c_str()), file);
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
        EXPECT_TRUE(EncodedImage(assets, file).Decode(stop.get_token()).pixels.empty()) << file;
    }
}

std::uint16_t ShortAt(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) << 8U |
                                      static_cast<std::uint8_t>(bytes[at + 1]));
}

std::string Short(std::size_t number) {
    return {static_cast<char>(number >> 8U & 0xFFU), static_cast<char>(number & 0xFFU)};
}

// The JPEG with its frame header, of the sides given, moved up to follow `lead` after the start of
// the image, and followed by a comment that holds a frame header of 1x1 where a walk that reads
// a length after every marker but the restarts lands: after the length that it reads at `lead`.
std::string WithSidesHidden(const std::string& jpeg, const std::string& lead, int width,
                            int height) {
    const std::size_t frame = jpeg.find("\xFF\xC0");
    const std::size_t frameEnd = frame + 2 + ShortAt(jpeg, frame + 2);
    const std::string sides =
        Short(static_cast<std::size_t>(height)) + Short(static_cast<std::size_t>(width));
    std::string header = jpeg.substr(frame, frameEnd - frame).replace(5, 4, sides);
    std::string hidden = jpeg.substr(0, 2) + lead + header;
    // The walk reads the code after the lead's 0xFF, then a length.
    const std::size_t landing = 4 + ShortAt(hidden, 4);
    const std::size_t content = hidden.size() + 4;
    const std::string decoy =
        std::string("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00", 13) +
        std::string("\xFF\xFE\x00\x02", 4);
    const std::string comment = std::string(landing - content, '\0') + decoy;
    hidden += "\xFF\xFE" + Short(comment.size() + 2) + comment;
    return hidden + jpeg.substr(2, frame - 2) + jpeg.substr(frameEnd);
}

// The sides checked against the largest, and reckoned with, are those that are decoded, however
// a file tries to show others: behind a marker that stands alone, or behind the 0xFF of a
// marker's place that the library takes as stray and skips.
TEST_F(Decoding, ChecksTheSidesOfAJpegThatAreDecoded) {
    const std::string jpeg = Saved(folder, pixels, [](SDL_Surface* surface, const char* file) {
        return IMG_SaveJPG(surface, file, 90);
    });
    folder.Write("picture.jpg", jpeg);
    const std::vector<std::uint8_t> plain = EncodedImage(assets, "picture.jpg").Decode().pixels;
    struct Case {
        const char* what;
        std::string lead;
        bool whole = false;
    };
    for (const auto& [what, lead, whole] : std::vector<Case>{
             {"a marker that stands alone", "\xFF\x01", true},
             {"a stray 0xFF, which the library warns of", std::string("\xFF\x00\x00\x40", 4)},
         }) {
        folder.Write("picture.jpg", WithSidesHidden(jpeg, lead, kWidth, kHeight));
        try {
            EncodedImage image(assets, "picture.jpg");
            EXPECT_EQ(image.DecodedBytes(), RgbaBytes(kWidth, kHeight)) << what;
            EXPECT_EQ(image.Decode().pixels, plain) << what;
            EXPECT_TRUE(whole) << what << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(whole) << what << ": " << error.what();
        }
        // Not decoded, were it passed.
        folder.Write("picture.jpg", WithSidesHidden(jpeg, lead, 16000, 16000));
        EXPECT_THROW(EncodedImage(assets, "picture.jpg"), std::runtime_error) << what;
    }
}

// A JPEG of the test's sides, saved by libjpeg from `components` channels in `space`: `setUp`
// makes the caller's own choices once the defaults are set, and `fill` fills each row from the top.
std::string Jpeg(int components, J_COLOR_SPACE space,
                 const std::function<void(jpeg_compress_struct&)>& setUp,
                 const std::function<void(std::size_t y, std::span<std::uint8_t> row)>& fill) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(std::size_t{kWidth} * static_cast<std::size_t>(components));
    while (info.next_scanline < info.image_height) {
        fill(info.next_scanline, row);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    jpeg_destroy_compress(&info);
    return bytes;
}

// Ink in four channels, inverted as Adobe's programs save it, with Adobe's marker or without it.
// All channels at full resolution.
std::string CmykJpeg(const std::vector<std::uint8_t>& rgba, J_COLOR_SPACE space, bool adobe) {
    return Jpeg(
        4, JCS_CMYK,
        [&](jpeg_compress_struct& info) {
            jpeg_set_colorspace(&info, space);
            info.write_Adobe_marker = adobe ? TRUE : FALSE;
            jpeg_set_quality(&info, 100, TRUE);
            for (int channel = 0; channel < 4; ++channel) {
                info.comp_info[channel].h_samp_factor = 1;
                info.comp_info[channel].v_samp_factor = 1;
            }
        },
        [&](std::size_t y, std::span<std::uint8_t> row) {
            const std::uint8_t* const from = &rgba[y * row.size()];
            for (std::size_t x = 0; x < kWidth; ++x) {
                const std::uint8_t* const pixel = from + x * 4;
                const int most = std::max({pixel[0], pixel[1], pixel[2], std::uint8_t{1}});
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    const int ink =
                        channel == 3 ? 255 - most : 255 * (most - pixel[channel]) / most;
                    row[x * 4 + channel] = static_cast<std::uint8_t>(255 - ink);
                }
            }
        });
}

// As the JPEG library's own tools show them: whatever the marker, the ink is inverted.
TEST_F(Decoding, ShowsTheColoursOfAJpegOfInk) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const std::size_t x = at / 4 % kWidth;
        const std::size_t y = at / 4 / kWidth;
        pixels[at] = static_cast<std::uint8_t>(x * 20);
        pixels[at + 1] = static_cast<std::uint8_t>(200 - y * 15);
        pixels[at + 2] = static_cast<std::uint8_t>(40 + (x + y) * 8);
        pixels[at + 3] = 255;
    }
    struct Case {
        const char* what;
        J_COLOR_SPACE space;
        bool adobe;
    };
    for (const auto& [what, space, adobe] :
         {Case{"CMYK", JCS_CMYK, true}, Case{"YCCK", JCS_YCCK, true},
          Case{"CMYK without Adobe's marker", JCS_CMYK, false}}) {
        folder.Write("picture.jpg", CmykJpeg(pixels, space, adobe));
        const DecodedImage decoded = EncodedImage(assets, "picture.jpg").Decode();
        EXPECT_TRUE(decoded.opaque) << what;
        ASSERT_EQ(decoded.pixels.size(), pixels.size()) << what;
        int furthest = 0;
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            furthest = std::max(furthest, std::abs(decoded.pixels[at] - pixels[at]));
        }
        EXPECT_LE(furthest, 4) << what;
    }
}

// A grey JPEG saved progressive in `scans` scans, 2 to 127: the first holds the mean of each block,
// the next ones bands of the rest, and those after refine the lowest bit of one coefficient each.
std::string ProgressiveJpeg(const std::vector<std::uint8_t>& rgba, int scans) {
    std::vector<jpeg_scan_info> script{{1, {0}, 0, 0, 0, 0}};
    const int bands = std::min(scans - 1, 63);
    const int refined = scans - 1 - bands;
    for (int band = 0; band < bands; ++band) {
        script.push_back(
            {1, {0}, 1 + 63 * band / bands, 63 * (band + 1) / bands, 0, refined > 0 ? 1 : 0});
    }
    for (int coefficient = 1; coefficient <= refined; ++coefficient) {
        script.push_back({1, {0}, coefficient, coefficient, 1, 0});
    }
    return Jpeg(
        1, JCS_GRAYSCALE,
        [&](jpeg_compress_struct& info) {
            info.scan_info = script.data();
            info.num_scans = static_cast<int>(script.size());
        },
        [&](std::size_t y, std::span<std::uint8_t> row) {
            for (std::size_t x = 0; x < kWidth; ++x) {
                row[x] = rgba[(y * kWidth + x) * 4];
            }
        });
}

// Every scan of a progressive JPEG takes a pass over the whole picture before its first row is
// given, so the scans are bounded, and a decode that is no longer wanted stops among them.
TEST_F(Decoding, BoundsTheScansOfAJpegAndStopsAmongThem) {
    struct Case {
        const char* what;
        int scans;
        bool whole = false;
    };
    for (const auto& [what, scans, whole] :
         {Case{"ten scans", 10, true}, Case{"a hundred scans", 100, true},
          Case{"a hundred and one scans", 101}}) {
        folder.Write("picture.jpg", ProgressiveJpeg(pixels, scans));
        try {
            const DecodedImage decoded = EncodedImage(assets, "picture.jpg").Decode();
            EXPECT_TRUE(whole && decoded.pixels.size() == pixels.size()) << what << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(whole) << what << ": " << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr("picture.jpg: it has more than 100 scans"))
                << what;
        }
    }

    // Cut short after its fifth scan, which a decode that reads every scan before it looks for
    // the stop finds.
    const std::string jpeg = ProgressiveJpeg(pixels, 10);
    std::size_t cut = 0;
    for (int scan = 0; scan < 6; ++scan) {
        cut = jpeg.find("\xFF\xDA", cut + 1);
    }
    ASSERT_NE(cut, std::string::npos);
    folder.Write("picture.jpg", jpeg.substr(0, cut));
    EXPECT_THROW(EncodedImage(assets, "picture.jpg").Decode(), std::runtime_error);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(EncodedImage(assets, "picture.jpg").Decode(stop.get_token()).pixels.empty());
}

// As the PNG library looks them up, whatever the depth, the layout and the colour key; but an index
// past the palette is damage.
TEST_F(Decoding, LooksUpEachPixelOfAPaletteAndRefusesAnIndexPastIt) {
    struct Case {
        Palette palette;
        bool pastIt = false;
    };
    for (const auto& [palette, pastIt] :
         {Case{{}}, Case{{.bits = 4, .interlaced = true, .colours = 11}},
          Case{{.bits = 2, .colours = 4, .keyed = 3}},
          Case{{.bits = 1, .interlaced = true, .colours = 2, .keyed = 1}},
          Case{{.keyed = 16}, true}, Case{{.bits = 2, .interlaced = true, .colours = 3}, true}}) {
        const std::string what = std::to_string(palette.colours) + " colours of " +
                                 std::to_string(palette.bits) + " bits" +
                                 (palette.interlaced ? ", interlaced" : "") +
                                 (pastIt ? ", one pixel past them" : "");
        std::vector<std::uint8_t> indices(std::size_t{kWidth} * kHeight);
        std::vector<std::uint8_t> expected;
        for (std::size_t at = 0; at < indices.size(); ++at) {
            indices[at] = static_cast<std::uint8_t>((at * 7 + at / kWidth) %
                                                    static_cast<std::size_t>(palette.colours));
            const Rgba colour = palette.Colour(indices[at]);
            expected.insert(expected.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        if (pastIt) {
            indices[kWidth + 5] = static_cast<std::uint8_t>(palette.colours);
        }
        folder.Write("picture.png", PalettePng(indices, palette));
        try {
            EXPECT_EQ(EncodedImage(assets, "picture.png").Decode().pixels, expected) << what;
            EXPECT_FALSE(pastIt) << what << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(pastIt) << what << ": " << error.what();
            EXPECT_THAT(error.what(), testing::StartsWith("corrupt asset")) << what;
        }
    }
}

// Read to its end on either path, a PNG refuses what the format forbids after its pixels, as the
// PNG library does: and what it allows there, it allows.
TEST_F(Decoding, RefusesDamageAfterThePixelsOfAPngOnEitherPath) {
    std::vector<std::uint8_t> indices(std::size_t{kWidth} * kHeight);
    for (std::size_t at = 0; at < indices.size(); ++at) {
        indices[at] = static_cast<std::uint8_t>(at % 16);
    }
    const std::string end = Chunk("IEND", "");
    std::string damagedEnd = end;
    damagedEnd.back() = static_cast<char>(damagedEnd.back() ^ 1);
    struct Case {
        const char* what;
        std::string tail;  // After the rows.
        bool whole = false;
        bool damagedRows = false;
    };
    const std::vector<Case> cases{
        {"a sound file", end, true},
        {"text after its pixels", Chunk("tEXt", std::string("Comment\0after", 13)) + end, true},
        {"bytes after its end", end + "more", true},
        {"a wrong checksum on its last rows", end, false, true},
        {"no end", ""},
        {"junk after its pixels", "no chunk at all"},
        {"an unknown critical chunk after its pixels", Chunk("ABCD", "?") + end},
        {"an end that is not empty", Chunk("IEND", "?")},
        {"a damaged end", damagedEnd},
    };
    for (const auto& [kind, png] :
         {std::pair{"RGBA", Png(pixels, {})}, std::pair{"a palette", PalettePng(indices, {})}}) {
        const std::string rows = png.substr(0, png.size() - end.size());
        folder.Write("picture.png", png);
        const std::vector<std::uint8_t> sound = EncodedImage(assets, "picture.png").Decode().pixels;
        for (const auto& [what, tail, whole, damagedRows] : cases) {
            std::string damaged = rows;
            if (damagedRows) {
                damaged.back() = static_cast<char>(damaged.back() ^ 1);
            }
            folder.Write("picture.png", damaged + tail);
            try {
                EXPECT_EQ(EncodedImage(assets, "picture.png").Decode().pixels, sound)
                    << kind << ", " << what;
                EXPECT_TRUE(whole) << kind << ", " << what << " decoded";
            } catch (const std::runtime_error& error) {
                EXPECT_FALSE(whole) << kind << ", " << what << ": " << error.what();
                EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("corrupt asset"),
                                                         testing::Not(testing::HasSubstr("\n"))))
                    << kind << ", " << what;
            }
        }
    }
}

// Text and a colour profile, which the game never reads, are bounded however little they take
// packed, alone and together.
TEST_F(Decoding, RefusesAPngWhoseChunksBesideThePixelsTakeTooMuch) {
    constexpr std::size_t kKibibyte = 1024;
    const auto text = [](std::size_t bytes) {
        return Chunk("zTXt", std::string("Comment\0\0", 9) + Deflated(std::string(bytes, 'a')));
    };
    const auto profile = [](std::size_t bytes) {
        return Chunk("iCCP", std::string("Profile\0\0", 9) + Deflated(std::string(bytes, '\0')));
    };
    const auto times = [](const std::string& chunk, int count) {
        std::string chunks;
        for (int time = 0; time < count; ++time) {
            chunks += chunk;
        }
        return chunks;
    };
    struct Case {
        const char* what;
        std::string chunks;
        bool whole = false;
    };
    for (const auto& [what, chunks, whole] : std::vector<Case>{
             {"some text and a profile", text(64 * kKibibyte) + profile(256 * kKibibyte), true},
             {"a text of 2 MiB", text(2048 * kKibibyte)},
             {"a text of 2 MiB, in the international kind",
              Chunk("iTXt", std::string("Comment\0\1\0en\0\0", 14) +
                                Deflated(std::string(2048 * kKibibyte, 'a')))},
             {"a profile of 2 MiB", profile(2048 * kKibibyte)},
             {"ten texts of 448 KiB", times(text(448 * kKibibyte), 10)},
         }) {
        std::string png = Png(pixels, {});
        folder.Write("picture.png", png.insert(png.find("IDAT") - 4, chunks));
        try {
            EncodedImage(assets, "picture.png").Decode();
            EXPECT_TRUE(whole) << what << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(whole) << what << ": " << error.what();
            EXPECT_THAT(error.what(), testing::StartsWith("corrupt asset")) << what;
        }
    }
}

// A file larger than any picture of the largest sides needs is refused before it is read.
TEST_F(Decoding, RefusesUnreadAFileLargerThanAnyPicture) {
    folder.Write("picture.png", Png(pixels, {}));
    std::filesystem::resize_file(folder.path / "picture.png", std::uintmax_t{2} << 30U);
    try {
        const EncodedImage image(assets, "picture.png");
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("picture.png: it is too large, 2147483648 bytes"));
    }
}

}  // namespace
}  // namespace lexipond
