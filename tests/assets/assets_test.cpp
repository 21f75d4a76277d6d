/*
 * Checks the picture, font, sound and particle files that the build puts in the game's asset
 * folder. One group of tests works from a hand-written list of names and loads them through
 * AssetFiles, as the game does. Another walks the PNGs found in the folder and compares them with
 * plain copies kept in a sibling folder, first by decoded pixels and then by the raw filter bytes
 * in the files. The rest measure sizes in design points and feed AssetFiles broken particle
 * descriptions from a temporary folder. The helpers hold no state, so the tests can run in any
 * order.
 */
#include <SDL_image.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "engine/particle_system.h"
#include "platform/sdl/mixer.h"
#include "tests/support/matchers.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::vector<std::string> ImagesOfTheGame() {
    // clang-format off
    std::vector<std::string> images{
        "Loddig_BG.jpg", "SplashTitle.png", "New_Play_BT.png", "BT_More.png", "bt_like.png",
        "Level_BG.png", "Level_Animals_1.png", "Level_Fruits_1.png", "Level_Vegetables_1.png",
        "Level_Colors_1.png", "Level_Vehicles_1.png", "Level_Bodypart_1.png", "Level_Other_1.png",
        "bt_EXT.png", "Coin_BG.png", "Spelling_bg.png", "BT_Hint.png", "BT_Thenes.png",
        "BT_Replay_bg.png", "BT_BG.png", "BT1.png", "bt_Shesr.png", "bt_music_on.png",
        "bt_music_off.png", "bt_Setting.png", "Back_BG.png", "Alert_GameLastBoth.png",
        "coin_Img.png", "video_Ads.png", "BT_Close.png", "BT_Help.png"};
    // clang-format on
    for (const auto& [series, count] :
         {std::pair{"BG_", 6}, {"Box_", 6}, {"Text_", 9}, {"Simulator1_", 8}}) {
        // Numbering starts at 1 and includes the count, so {"Box_", 6} gives Box_1.png to
        // Box_6.png.
        for (int number = 1; number <= count; ++number) {
            images.push_back(series + std::to_string(number) + ".png");
        }
    }
    return images;
}

// SDL_TRUE hands the stream to SDL_image, which closes it even when decoding fails, so the
// call-back must not close it again.
SdlPtr<SDL_Surface> Decode(const AssetFiles& assets, const std::string& image) {
    return assets.Load(image, [](SDL_RWops* file) { return IMG_Load_RW(file, SDL_TRUE); });
}

// Every PNG that the build puts beside the game's files.
std::vector<std::string> PngsOfTheGame() {
    std::vector<std::string> images;
    // The iterator does not enter subfolders and promises no order, so callers must not rely on
    // the order of the names.
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::DefaultFolder())) {
        if (entry.path().extension() == ".png") {
            images.push_back(entry.path().filename());
        }
    }
    return images;
}

// Pixels to a design point, across and down.
Vec2 DensityOf(AssetFiles& assets, const std::string& image, const SDL_Surface& pixels) {
    // A surface of 200 by 240 pixels for an image of 100 by 120 points gives {2, 2}.
    return Vec2{static_cast<float>(pixels.w), static_cast<float>(pixels.h)} /
           assets.ImageSize(image);
}

TEST(Assets, EveryOneThatTheGameLoadsExistsAndDecodes) {
    // Locals are destroyed in reverse order, so this one outlives the font and the mixer made
    // further down.
    const SdlService sdl(SDL_Quit);
    AssetFiles assets;

    std::vector<std::string> images = ImagesOfTheGame();
    // The particle picture is named only inside the plist, so its name is read from there and
    // follows any change to it.
    images.push_back(assets.LoadParticles("explosion_0.plist").image);
    for (const std::string& image : images) {
        // The decoded surface is a temporary that lives until the end of this statement, so
        // nothing may keep a pointer to it.
        const Vec2 density = DensityOf(assets, image, *Decode(assets, image));
        // Unequal densities mean a stretched picture: 200 by 235 pixels for 100 by 120 points
        // gives 2 across but about 1.96 down, which fails.
        EXPECT_NEAR(density.x, density.y, 0.01) << image;
    }
    // IMG_isJPG looks at the content and not at the name, so a PNG renamed to .jpg would fail
    // here.
    EXPECT_TRUE(IMG_isJPG(assets.Open("Loddig_BG.jpg").get()));

    // Declared before the font so that it is destroyed after it: a font has to be closed before
    // SDL_ttf shuts down.
    const SdlService ttf(TTF_Quit);
    ASSERT_EQ(TTF_Init(), 0);
    const auto font = assets.Load(
        "Arial Bold.ttf", [](SDL_RWops* file) { return TTF_OpenFontRW(file, SDL_TRUE, 65); });
    EXPECT_STREQ(TTF_FontFaceStyleName(font.get()), "Bold");
    // TTF_GlyphIsProvided returns the glyph's index, or 0 when the font lacks it. The cast makes a
    // failure show the letter rather than its code.
    for (Uint16 letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_NE(TTF_GlyphIsProvided(font.get(), letter), 0) << static_cast<char>(letter);
    }

    // The dummy driver lets the test run on a machine without a sound card. SDL reads the hint
    // when audio starts, so it is set before the mixer is built, and the override priority beats
    // an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mixer mixer(assets);
    mixer.PlayMusic("MainSound.mp3");
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.PauseMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    for (const char* effect : {"PlayButton.mp3", "Try Again.mp3", "cheer_star.mp3"}) {
        mixer.PlayEffect(effect);
    }
    mixer.StopAllEffects();
    // Channel -1 asks for the number of channels still playing, so 0 covers the three effects
    // together.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The build keeps each PNG once more as Pillow saves it by default, for the benchmark to measure
// the game's own encoding against.
std::filesystem::path PlainCopyOf(const std::string& image) {
    // For a default folder "out/assets" this gives "out/plain-pictures/BG_1.png". It relies on
    // that path having no trailing separator, as parent_path() would then strip only the
    // separator.
    return AssetFiles::DefaultFolder().parent_path() / "plain-pictures" / image;
}

// An image's pixels, row after row, without the padding at the end of each row.
std::vector<Uint8> PixelBytes(const SDL_Surface& image) {
    const auto pitch = static_cast<std::size_t>(image.pitch);
    // The pitch can exceed the used part of a row: 5 RGB pixels fill 15 bytes, which SDL pads to
    // 16. The loop steps by the pitch but copies only this many bytes, since padding has no
    // defined content and would spoil a comparison.
    const std::size_t rowSize = static_cast<std::size_t>(image.w) * image.format->BytesPerPixel;
    const std::span all(static_cast<const Uint8*>(image.pixels),
                        pitch * static_cast<std::size_t>(image.h));
    std::vector<Uint8> bytes;
    for (std::size_t row = 0; row < all.size(); row += pitch) {
        const auto pixels = all.subspan(row, rowSize);
        bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    }
    return bytes;
}

// The game's PNGs are written by the build's own encoder, which must lose nothing.
TEST(Assets, EachPngHoldsThePixelsOfItsPlainCopy) {
    const SdlService sdl(SDL_Quit);
    const AssetFiles assets;
    const std::vector<std::string> images = PngsOfTheGame();
    // Without this, a wrong or empty folder would give an empty list and the loop would pass
    // without comparing anything.
    ASSERT_THAT(images, Contains("BG_1.png"));
    for (const std::string& image : images) {
        const auto game = Decode(assets, image);
        const auto plain = Own(IMG_Load(PlainCopyOf(image).c_str()), "decode " + image);
        // Equal bytes mean equal pixels only if format and size agree as well: 2 by 6 and 3 by 4
        // pixels could hold the same bytes. Hence both are asserted before the bytes are compared.
        ASSERT_EQ(game->format->format, plain->format->format) << image;
        ASSERT_EQ(std::pair(game->w, game->h), std::pair(plain->w, plain->h)) << image;
        EXPECT_TRUE(PixelBytes(*game) == PixelBytes(*plain)) << image;
    }
}

// The filter type that starts each row of a non-interlaced 8-bit RGB or RGBA PNG.
std::vector<int> RowFilters(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(stream), {}};
    // Reads four bytes, most significant first, as PNG stores its numbers: 00 00 01 2C gives 300.
    // The cast to unsigned char keeps bytes from 0x80 up from being extended with their sign.
    const auto number = [](std::string_view bytes, std::size_t at) {
        std::size_t value = 0;
        for (const char byte : bytes.substr(at, 4)) {
            value = value << 8U | static_cast<unsigned char>(byte);
        }
        return value;
    };
    std::string header;
    std::string data;
    // Skips the 8-byte signature, then steps from chunk to chunk. Each has a 4-byte length, a
    // 4-byte kind, the body and a 4-byte checksum, hence 12 plus the length: the 13-byte IHDR at 8
    // puts the next chunk at 33.
    for (std::size_t at = 8; at + 8 <= png.size(); at += 12 + number(png, at)) {
        const std::string kind = png.substr(at + 4, 4);
        const std::string body = png.substr(at + 8, number(png, at));
        if (kind == "IHDR") {
            header = body;
        } else if (kind == "IDAT") {
            // The IDAT chunks are pieces of a single zlib stream, cut at arbitrary points, so they
            // must be joined in file order before they are inflated.
            data += body;
        }
    }
    // A header of the wrong length becomes colour type -1, which fails the first half of the next
    // condition, so header[8] and header[12] are not read from a short string.
    const int colourType = header.size() == 13 ? header[9] : -1;
    if ((colourType != 2 && colourType != 6) || header[8] != 8 || header[12] != 0) {
        throw std::runtime_error(file.string() + " is not a non-interlaced 8-bit RGB or RGBA PNG");
    }
    // Each row is one filter byte and then its pixels, so 100 RGBA pixels take 401 bytes.
    const std::size_t stride = 1 + number(header, 0) * (colourType == 2 ? 3 : 4);
    std::vector<Bytef> rows(stride * number(header, 4));
    // Goes in as the room in the buffer and comes back as the bytes written. Too much data makes
    // uncompress fail, but too little still returns Z_OK, so the size is checked as well.
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()) !=
            Z_OK ||
        size != rows.size()) {
        throw std::runtime_error(file.string() + " holds broken pixel data");
    }
    std::vector<int> filters;
    for (std::size_t at = 0; at < rows.size(); at += stride) {
        filters.push_back(rows[at]);
    }
    return filters;
}

// Undoing a row filter costs a decoder more time than the smaller data saves it.
TEST(Assets, EachPngStoresEveryRowUnfiltered) {
    for (const std::string& image : PngsOfTheGame()) {
        EXPECT_THAT(RowFilters(AssetFiles::DefaultFolder() / image), Each(0)) << image;
    }
    // Pillow filters nearly every row, so the plain copies show that the filters are read.
    EXPECT_THAT(RowFilters(PlainCopyOf("BG_1.png")), Not(Each(0)));
}

// Hit boxes are image boxes, and letters stand at fixed points in them.
TEST(Assets, HaveTheSizesOnWhichPlayDepends) {
    const std::vector<std::pair<const char*, Vec2>> sizes{
        {"bt_Shesr.png", {68, 68}}, {"BT1.png", {100, 120}}, {"Spelling_bg.png", {374, 74}},
        {"Box_1.png", {96, 96}},    {"Box_2.png", {96, 96}}, {"Box_3.png", {96, 96}},
        {"Box_4.png", {96, 96}},    {"Box_5.png", {96, 96}}, {"Box_6.png", {96, 96}},
    };
    AssetFiles assets;
    for (const auto& [image, size] : sizes) {
        EXPECT_EQ(assets.ImageSize(image), size) << image;
    }
}

// The width and height, in pixels, of what an image draws, however faintly.
Vec2 DrawnSize(SDL_Surface& image) {
    const auto pixels =
        Own(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0), "convert the image");
    // The bounds start crossed, beyond the last pixel and before the first, so that the first
    // drawn pixel sets both. An image that draws nothing keeps them and yields a negative size.
    Vec2 least{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    Vec2 most{-1, -1};
    const auto pitch = static_cast<std::size_t>(pixels->pitch);
    const std::span bytes(static_cast<const Uint8*>(pixels->pixels),
                          pitch * static_cast<std::size_t>(pixels->h));
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            // RGBA32 puts alpha fourth in memory on any byte order, hence the 3. With a pitch of
            // 400, the pixel at x 2, y 1 has its alpha at 400 + 8 + 3 = 411.
            const std::size_t alpha =
                static_cast<std::size_t>(y) * pitch + 4 * static_cast<std::size_t>(x) + 3;
            if (bytes[alpha] != 0) {
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                least = {std::min(least.x, at.x), std::min(least.y, at.y)};
                most = {std::max(most.x, at.x), std::max(most.y, at.y)};
            }
        }
    }
    // Both bounds are drawn pixels, so columns 3 to 7 make a width of 5.
    return most - least + Vec2{1, 1};
}

// Revealed boxes grow to full size 90 points apart: everything that a box draws, its shadow too,
// must leave a gap to the next.
TEST(Assets, ABoxDrawsNothingOutsideTheMiddle88Points) {
    const SdlService sdl(SDL_Quit);
    AssetFiles assets;
    for (int theme = 1; theme <= 6; ++theme) {
        const std::string image = "Box_" + std::to_string(theme) + ".png";
        const auto pixels = Decode(assets, image);
        const Vec2 drawn = DrawnSize(*pixels) / DensityOf(assets, image, *pixels);
        // The box images are 96 points wide, more than the 90 between neighbours, so the images
        // themselves overlap and only their clear margins keep the drawn parts apart.
        EXPECT_LE(drawn.x, 88) << image;
        EXPECT_LE(drawn.y, 88) << image;
    }
}

TEST(Assets, ABrokenParticleDescriptionIsRefusedWithItsFault) {
    const TempFolder folder;
    folder.Write("images.xml", "<images/>");
    AssetFiles assets(folder.path);
    const std::string start =
        "<plist><dict><key>image</key><string>a</string><key>colors</key><array>";
    // Each case gets further than the one before: the first breaks off inside the XML, the second
    // is well formed but has no colour, and the third has a colour and fails on its count of 0.
    const std::vector<std::pair<std::string, const char*>> cases{
        {start, "mismatch"},
        {start + "</array></dict></plist>", "colors is missing"},
        {start + "<integer>1</integer></array><key>count</key><integer>0</integer></dict></plist>",
         "count is out of range"},
    };
    for (const auto& [text, fault] : cases) {
        folder.Write("burst.plist", text);
        EXPECT_THAT(
            [&] { assets.LoadParticles("burst.plist"); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("burst.plist"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace lexipond
