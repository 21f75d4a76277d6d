// Chosen pixels, through the real renderer.
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/window.h"
#include "tests/support/matchers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

namespace lexipond {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};
constexpr int kSide = 200;

// A test asset folder, with the game's font in it.
struct Palette : TempFolder {
    Palette() {
        Write("images.xml", "<images/>");
        std::filesystem::copy(AssetFiles::DefaultFolder() / "Arial Bold.ttf", path / "font.ttf");
    }

    // An image of four plain quarters, top row first.
    PictureRef Image(const std::string& file, const std::array<Color, 4>& quarters,
                     int side = 16) const {
        const int half = side / 2;
        return Painted(file, side,
                       {{{0, 0, half, half}, quarters[0]},
                        {{half, 0, half, half}, quarters[1]},
                        {{0, half, half, half}, quarters[2]},
                        {{half, half, half, half}, quarters[3]}});
    }

    // A square image, each box filled in turn, from the top left.
    PictureRef Painted(const std::string& file, int side,
                       const std::vector<std::pair<SDL_Rect, Color>>& fills) const {
        const auto surface =
            Own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), file);
        for (const auto& [box, color] : fills) {
            SDL_FillRect(surface.get(), &box,
                         SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        }
        IMG_SavePNG(surface.get(), (path / file).c_str());
        return std::make_shared<Picture>(Picture{file, {1, 1}});
    }
};

class Rendering : public testing::TestWithParam<std::string> {
protected:
    // The dummy driver has no acceleration to offer, so the game must fall back on software.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                GetParam() == "opengl" ? "offscreen" : "dummy", SDL_HINT_OVERRIDE);
        window.emplace(assets, Vec2{kSide, kSide}).Open("test", {8, 8, 8, 8, 24, 8, 0});
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(&window->Handle()), &info);
        ASSERT_EQ(info.name, GetParam());
    }

    void Draw(const DrawList& frame) { shot = window->Capture(frame); }

    // The frame through the cache alone, as a window with time to spare draws it.
    static void Show(ImageCache& images, const DrawList& frame) {
        images.TrimFor(frame);
        images.StartFrame(frame, [](const DrawnImage&) { return true; });
        for (const Drawn& drawn : frame) {
            images.Get(std::get<DrawnImage>(drawn).picture);
        }
        images.FrameShown();
        images.UploadAhead(std::chrono::steady_clock::time_point::max());
    }

    // From the bottom left.
    Color Pixel(int x, int y) const {
        const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                            std::ptrdiff_t{kSide - 1 - y} * shot->pitch + std::ptrdiff_t{x} * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }

    const SdlService sdl{SDL_Quit};
    const Palette palette;
    const AssetFiles assets{palette.path};
    const Rect whole{{}, {kSide, kSide}};
    std::optional<Window> window;
    SdlPtr<SDL_Surface> shot;
};

INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(Rendering, ImagesStandUprightAndMayBeMirroredFadedOrWarped) {
    DrawnImage image{palette.Image("corner.png", {kRed, kBlue, kBlue, kBlue}), whole, kWhite};
    Draw({image});
    EXPECT_EQ(Pixel(10, 190), kRed);
    EXPECT_EQ(Pixel(10, 10), kBlue);

    image.mirrored = true;
    image.color.a = 128;
    Draw({image});
    EXPECT_NEAR(Pixel(190, 190).r, 128, 2);

    image.color = kWhite;
    image.warp = Warp{1, 1, {{0, 0}, {0, 0}, {0, 0}, {0, -40}}};
    Draw({image});
    EXPECT_EQ(Pixel(190, 190), kBlack);
    EXPECT_EQ(Pixel(190, 150), kRed);
    EXPECT_EQ(Pixel(10, 190), kBlue);
}

TEST_P(Rendering, TransparentEdgesHaveNoDarkFringe) {
    Draw({DrawnImage{palette.Image("white.png", {kWhite, kWhite, kWhite, kWhite}), whole, kWhite},
          DrawnImage{palette.Image("edge.png", {kWhite, kClear, kClear, kClear}), whole, kWhite}});
    for (int step = 0; step < kSide; ++step) {
        ASSERT_GE(Pixel(step, kSide - 1 - step).r, 250) << step;
    }
}

TEST_P(Rendering, PixelsAreDecodedOnlyWhenFirstSeen) {
    palette.Write("broken.png", "not a picture");
    DrawnImage image{std::make_shared<Picture>(Picture{"broken.png", {1, 1}}),
                     Rect::Around({900, 0}, {9, 9}), kWhite};
    Draw({image});
    image.box = whole;
    EXPECT_THAT([&] { Draw({image}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.png")));
}

TEST_P(Rendering, NothingOfALargeImageShowsInTheOneThatFollows) {
    const PictureRef first = palette.Image("first.png", {kRed, kRed, kRed, kRed}, 800);
    const PictureRef sameSize = palette.Image("same-size.png", {kClear, kBlue, kBlue, kBlue}, 800);
    const PictureRef smaller = palette.Image("smaller.png", {kBlue, kBlue, kBlue, kWhite}, 740);
    for (const auto& [picture, topLeft, bottomRight] : {std::tuple{first, kRed, kRed},
                                                        {sameSize, kBlack, kBlue},
                                                        {smaller, kBlue, kWhite},
                                                        {first, kRed, kRed}}) {
        Draw({DrawnImage{picture, whole, kWhite}});
        EXPECT_EQ(Pixel(1, 198), topLeft) << picture->file;
        EXPECT_EQ(Pixel(198, 1), bottomRight) << picture->file;
    }
}

// A frame with time to spare uploads what is prefetched, and what later frames let go is not
// uploaded into its texture.
TEST_P(Rendering, APictureUploadedAheadIsKeptWholeForTheFrameThatShowsIt) {
    ImageCache images(*SDL_GetRenderer(&window->Handle()), assets);
    const auto show = [&](const PictureRef& picture) {
        Show(images, {DrawnImage{picture, whole, kWhite}});
    };
    // Large, and the last two of one shape, so that one could be uploaded into the other's texture.
    const PictureRef first = palette.Image("first.png", {kRed, kRed, kRed, kRed}, 800);
    const PictureRef next = palette.Image("next.png", {kBlue, kBlue, kBlue, kBlue}, 760);
    const PictureRef other = palette.Image("other.png", {kWhite, kWhite, kWhite, kWhite}, 760);
    show(first);
    images.Prefetch(next);
    WaitFor(
        [&] {
            show(first);
            return images.IsUploaded("next.png");
        },
        "it was never uploaded ahead");
    std::filesystem::remove(palette.path / "next.png");
    show(other);
    EXPECT_NO_THROW(show(next)) << "had it been let go, its file would be read again";
    EXPECT_NE(images.Get(next).texture.get(), images.Get(other).texture.get());
}

// A new texture costs more than uploading into one, and a second large picture held beside the
// first costs memory: a large picture the shape of one on show is not uploaded ahead, but into that
// one's texture when it takes its place.
TEST_P(Rendering, ALargePictureTheShapeOfOneOnShowIsUploadedIntoItsTextureWhenItTakesItsPlace) {
    std::atomic<int> decoded = 0;
    ImageCache images(*SDL_GetRenderer(&window->Handle()), assets, [&] { ++decoded; });
    constexpr int kLarge = 1024;
    const DrawnImage first{palette.Image("first.png", {kRed, kRed, kRed, kRed}, kLarge), whole,
                           kWhite};
    const PictureRef next = palette.Image("next.png", {kBlue, kRed, kBlue, kRed}, kLarge);
    const PictureRef small = palette.Image("small.png", {kRed, kBlue, kRed, kBlue}, 400);
    Show(images, {first});
    SDL_Texture* const firstTexture = images.Get(first.picture).texture.get();
    images.Prefetch(next);
    images.Prefetch(small);
    WaitFor(
        [&] {
            Show(images, {first});
            return decoded >= 2;
        },
        "they were never decoded");
    Show(images, {first});
    EXPECT_TRUE(images.IsUploaded("small.png"));
    EXPECT_FALSE(images.IsUploaded("next.png")) << "it waits to take the first's place";

    std::filesystem::remove(palette.path / "next.png");
    Show(images, {DrawnImage{next, whole, kWhite}});
    EXPECT_EQ(images.Get(next).texture.get(), firstTexture);
}

// A pooled texture that a picture is uploaded ahead into was counted as on show, and is counted by
// the picture's share from then on: counted once, it leaves a prefetch the memory that it fits in
// beside it, before the next frame.
TEST_P(Rendering, ATextureThatAnUploadAheadTakesFromThePoolIsCountedOnce) {
    ImageCache images(*SDL_GetRenderer(&window->Handle()), assets);
    // 4 MiB each, and 12.4 MiB: the last two fit in the memory budget, but not beside the first.
    const PictureRef first = palette.Image("first.png", {kRed, kRed, kRed, kRed}, 1024);
    const PictureRef same = palette.Image("same.png", {kBlue, kBlue, kBlue, kBlue}, 1024);
    const PictureRef large = palette.Image("large.png", {kWhite, kWhite, kWhite, kWhite}, 1800);
    const DrawnImage small{palette.Image("small.png", {kRed, kBlue, kRed, kBlue}), whole, kWhite};
    const auto uploadUntil = [&](const char* file) {
        WaitFor(
            [&] {
                images.UploadAhead(std::chrono::steady_clock::time_point::max());
                return images.IsUploaded(file);
            },
            std::string(file) + " was never uploaded");
    };
    Show(images, {DrawnImage{first, whole, kWhite}});
    SDL_Texture* const pooled = images.Get(first).texture.get();
    images.Prefetch(same);
    images.Prefetch(large);
    // The first's texture goes to the pool.
    Show(images, {small});
    uploadUntil("same.png");
    ASSERT_EQ(images.Get(same).texture.get(), pooled);
    uploadUntil("large.png");
}

// A loop that waits for events draws nothing while the screen is still, and so uploads nothing
// ahead, unless it is woken.
TEST_P(Rendering, AnIdleLoopIsWokenOnceAPictureThatItPrefetchesIsDecoded) {
    const DrawList still{
        DrawnImage{palette.Image("still.png", {kRed, kRed, kRed, kRed}), whole, kWhite}};
    ASSERT_TRUE(window->Show(still));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const PictureRef soon = palette.Image("soon.png", {kBlue, kBlue, kBlue, kBlue}, 760);
    window->Prefetch(soon);
    EXPECT_FALSE(window->Show(still)) << "and the workers begin";
    const auto woken = [] {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT) > 0;
    };
    WaitFor(woken, "nothing woke the window");
    EXPECT_FALSE(window->Show(still));
}

// A newer prefetch that waits for the memory of a picture uploaded ahead for an older one wakes the
// loop, which would otherwise sleep while the director is idle, until the next input.
TEST_P(Rendering, AnIdleLoopIsWokenToGiveBackWhatANewerPrefetchWants) {
    std::atomic<int> woken = 0;
    ImageCache images(*SDL_GetRenderer(&window->Handle()), assets, [&] { ++woken; });
    const DrawList still{
        DrawnImage{palette.Image("still.png", {kRed, kRed, kRed, kRed}), whole, kWhite}};
    // Drawn by a loop that has nothing new to show.
    const auto stillFrame = [&] {
        images.TrimFor(still);
        images.SkipFrame();
        images.UploadAhead(std::chrono::steady_clock::time_point::max());
    };
    // 12.4 MiB each, so that the two do not fit the memory budget together.
    constexpr int kLarge = 1800;
    const PictureRef older = palette.Image("older.png", {kRed, kRed, kRed, kRed}, kLarge);
    const PictureRef newer = palette.Image("newer.png", {kBlue, kBlue, kBlue, kBlue}, kLarge);
    Show(images, still);
    images.Prefetch(older);
    stillFrame();
    WaitFor([&] { return woken == 1; }, "the older was never decoded");
    stillFrame();
    ASSERT_TRUE(images.IsUploaded("older.png"));

    images.Prefetch(newer);
    stillFrame();
    WaitFor([&] { return woken == 2; }, "nothing woke the loop");
    stillFrame();
    EXPECT_FALSE(images.IsUploaded("older.png"));
    WaitFor([&] { return woken == 3; }, "the newer was never decoded");
    stillFrame();
    EXPECT_TRUE(images.IsUploaded("newer.png"));
}

// Textures uploaded ahead give memory back to a newer prefetch in the order in which the decoding
// pool's pictures give way, the reverse of the one order: the oldest prefetch first, and within one
// the picture asked for last; and no more of them than it lacks.
TEST_P(Rendering, TexturesUploadedAheadGiveWayInTheReverseOfTheOneOrder) {
    // Each holder takes 5.5 MiB of the 20: two of an older prefetch, and one of a newer.
    constexpr int kHolder = 1200;
    // Of a newest prefetch's picture that takes a little less than two holders, or three.
    constexpr int kTwoHolders = 1697;
    constexpr int kThreeHolders = 2078;
    constexpr std::array<const char*, 3> kHolders{"first.png", "second.png", "newer.png"};
    for (const auto& [side, left] :
         {std::pair{kHolder, std::set<std::string>{"first.png", "newer.png"}},
          {kTwoHolders, {"newer.png"}},
          {kThreeHolders, {}}}) {
        SCOPED_TRACE(side);
        ImageCache images(*SDL_GetRenderer(&window->Handle()), assets);
        const DrawList still{
            DrawnImage{palette.Image("still.png", {kRed, kRed, kRed, kRed}), whole, kWhite}};
        // Prefetched in one frame, and uploaded ahead by the still frames that follow it.
        const auto prefetch = [&](const std::vector<std::string>& files, int pictureSide) {
            std::vector<PictureRef> pictures;
            for (const std::string& file : files) {
                pictures.push_back(palette.Image(file, {kBlue, kBlue, kBlue, kBlue}, pictureSide));
                images.Prefetch(pictures.back());
            }
            WaitFor([&] {
                images.TrimFor(still);
                images.SkipFrame();
                images.UploadAhead(std::chrono::steady_clock::time_point::max());
                return std::ranges::all_of(
                    files, [&](const std::string& file) { return images.IsUploaded(file); });
            });
            return pictures;
        };
        Show(images, still);
        const auto older = prefetch({kHolders[0], kHolders[1]}, kHolder);
        const auto newer = prefetch({kHolders[2]}, kHolder);
        const auto newest = prefetch({"newest.png"}, side);
        for (const char* file : kHolders) {
            EXPECT_EQ(images.IsUploaded(file), left.contains(file)) << file;
        }
    }
}

TEST_P(Rendering, ANewScreenThatShowsTheSameFileDecodesItNoMore) {
    PictureRef last = palette.Image("same.png", {kRed, kRed, kRed, kRed});
    Draw({DrawnImage{last, whole, kWhite}});
    const auto next = std::make_shared<Picture>(*last);
    last.reset();
    std::filesystem::remove(palette.path / "same.png");
    Draw({DrawnImage{next, whole, kWhite}});
    EXPECT_EQ(Pixel(100, 100), kRed);
}

TEST_P(Rendering, SegmentsHaveRoundCapsAndSoftRims) {
    Draw({DrawnSegment{{50, 50}, {150, 80}, 20, kRed},
          DrawnSegment{{100, 160}, {100, 160}, 20, kBlue}});
    EXPECT_EQ(Pixel(100, 65), kRed);
    EXPECT_EQ(Pixel(34, 46), kRed);
    EXPECT_EQ(Pixel(32, 32), kBlack);
    EXPECT_EQ(Pixel(112, 172), kBlue);
    EXPECT_EQ(Pixel(117, 177), kBlack);

    std::set<int> shades;
    for (int x = 60; x < 140; ++x) {
        shades.insert(Pixel(x, 86).r);
    }
    EXPECT_GT(shades.size(), 2U);
}

// Each frame is drawn only where it differs from the one before, and must look as it does drawn
// whole, to the last bit of each pixel.
TEST_P(Rendering, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    const PictureRef squares = palette.Image("squares.png", {kRed, kBlue, kClear, kWhite});
    const PictureRef ground = palette.Image("ground.png", {kBlue, kWhite, kWhite, kRed}, 64);
    const DrawnImage back{ground, whole, kWhite};
    const DrawnImage small{squares, Rect::Around({60.3F, 70.6F}, {41, 37}), kWhite};
    const DrawnText text{"AB", "font.ttf", 30, {130, 150}, kRed};
    const DrawnSegment line{{20, 180}, {90, 130}, 7.5F, kBlue};
    DrawnImage warped{squares, Rect::Around({140, 60}, {50, 50}), Color{255, 255, 255, 180}};
    warped.warp = Warp{1, 1, {{0, 0}, {3, 0}, {0, 0}, {-6, 9}}};

    const auto moved = [](DrawnImage image, Vec2 by) {
        image.box = {image.box.min + by, image.box.max + by};
        return image;
    };
    DrawnImage bent = warped;
    bent.warp->shifts.back() = {7, -4.5F};
    DrawnText retold = text;
    retold.text = "ABC";
    const DrawnParticles sparks{{moved(small, {80, 40}), moved(small, {95.5F, 52})}};

    // Not in the box of the one before it, but on a pixel that that box touches.
    const DrawnImage neighbour{ground, {{80.9F, 60}, {95, 75}}, kWhite};
    DrawnImage faded = small;
    faded.color.a = 90;
    const DrawnImage shade{ground, whole, Color{0, 0, 0, 160}};
    // Solid but for a rim that lets the shade through, and a clear strip down one side.
    const auto framed = [&](const std::string& file, Color inside) {
        return palette.Painted(
            file, 32, {{{0, 0, 32, 32}, Color{255, 255, 255, 120}}, {{3, 3, 26, 26}, inside}});
    };
    const DrawnImage page{framed("page.png", kRed), Rect::Around({97.3F, 103.6F}, {121.7F, 143.1F}),
                          kWhite};
    DrawnImage turned = page;
    turned.picture = framed("turned.png", kBlue);
    DrawnImage leaning = page;
    leaning.picture = palette.Painted(
        "leaning.png", 16, {{{0, 0, 16, 16}, kWhite}, {{0, 0, 3, 16}, Color{0, 255, 0, 60}}});
    const auto mirrored = [](DrawnImage image) {
        image.mirrored = true;
        return image;
    };

    const std::vector<DrawList> frames{
        {back, small, neighbour, text, line, warped},
        {back, faded, neighbour, text, line, warped},
        {back, moved(small, {2.5F, -1.25F}), neighbour, text, line, warped},
        {back, moved(small, {2.5F, -1.25F}), retold, line, bent},
        {back, moved(small, {2.5F, -1.25F}), retold, line, bent, sparks},
        {back, retold, DrawnSegment{{20, 180}, {95, 120}, 7.5F, kBlue}, bent, sparks},
        {back, small, DrawnImage{ground, Rect::Around({100, 100}, {9, 9}), kWhite}, text},
        // Two changes far apart, each drawn in a box of its own.
        {back, small, DrawnImage{ground, Rect::Around({180, 180}, {9, 9}), kWhite}},
        {back, moved(small, {-1.5F, 2.25F}),
         DrawnImage{ground, Rect::Around({181.5F, 178.4F}, {9, 9}), kWhite}},
        // Items added, and then taken away, on either side of some that stay.
        {back, text, moved(small, {-1.5F, 2.25F}),
         DrawnImage{ground, Rect::Around({181.5F, 178.4F}, {9, 9}), kWhite}, sparks},
        {back, moved(small, {-1.5F, 2.25F}), line,
         DrawnImage{ground, Rect::Around({181.5F, 178.4F}, {9, 9}), kWhite}},
        // Laid over all the rest, as a popup's shade and then the popup are.
        {back, moved(small, {-1.5F, 2.25F}), line,
         DrawnImage{ground, Rect::Around({181.5F, 178.4F}, {9, 9}), kWhite}, shade},
        {back, moved(small, {-1.5F, 2.25F}), line,
         DrawnImage{ground, Rect::Around({181.5F, 178.4F}, {9, 9}), kWhite}, shade, faded},
        // A popup's page turned, moved and turned again, over a shade.
        {back, small, text, line, shade, page},
        {back, small, text, line, shade, turned},
        {back, small, text, line, shade, moved(turned, {1.3F, -2.7F}), faded},
        {back, small, text, line, shade, leaning},
        {back, small, text, line, shade, mirrored(leaning)},
        // Edges through the centres of rows and columns of pixels, and a sixty-fourth of a pixel
        // off them, which a window and a back buffer drawn upside down could settle apart.
        {back, DrawnImage{ground, {{20.5F, 100.5F + 1.0F / 64}, {60.5F, 150.5F}}, kWhite}, text},
    };
    const auto pixels = [](const SDL_Surface& shot) {
        const auto* const start = static_cast<const Uint8*>(shot.pixels);
        std::vector<Uint8> rows;
        for (int y = 0; y < shot.h; ++y) {
            rows.insert(rows.end(), start + std::ptrdiff_t{y} * shot.pitch,
                        start + std::ptrdiff_t{y} * shot.pitch + std::ptrdiff_t{shot.w} * 3);
        }
        return rows;
    };
    const auto expectSame = [](const std::vector<Uint8>& seen, const std::vector<Uint8>& drawn,
                               const std::string& what) {
        const auto differ = std::ranges::mismatch(seen, drawn);
        EXPECT_TRUE(differ.in1 == seen.end())
            << what << ", pixel " << (differ.in1 - seen.begin()) / 3;
    };
    // Each frame is drawn in part over the last, shown once more with nothing new, and then drawn
    // whole, as a theme tap follows a still screen; the next frame is drawn in part over that.
    window->Capture(frames.front());
    for (std::size_t index = 1; index < frames.size(); ++index) {
        const auto partly = pixels(*window->Capture(frames[index]));
        window->Capture(frames[index]);
        window->Invalidate();
        const auto whole = pixels(*window->Capture(frames[index]));
        expectSame(partly, whole, "frame " + std::to_string(index));
        expectSame(pixels(*window->Capture(frames[index])), whole,
                   "the back buffer of frame " + std::to_string(index));
    }
}

TEST_P(Rendering, AFrameThatChangesOnlyOutOfSightIsNotDrawn) {
    const DrawnImage back{palette.Image("back.png", {kRed, kRed, kBlue, kBlue}), whole, kWhite};
    const DrawnText away{"7", "font.ttf", 40, {100, 9000}, kRed};
    EXPECT_TRUE(window->Show({back, away}));
    DrawnText further = away;
    further.centre.y += 50;
    EXPECT_FALSE(window->Show({back, further}));
    further.centre.y = 100;
    EXPECT_TRUE(window->Show({back, further}));
}

// A frame drawn only where it changed paints few of its lines, and keeps the rest.
TEST_P(Rendering, ALineOfTextThatIsKeptIsNotMadeAgain) {
    TextLineCache textLines(*SDL_GetRenderer(&window->Handle()), assets);
    const SDL_Texture* const made = textLines.Get("AB", "font.ttf", 40).texture.get();
    textLines.Trim();
    textLines.Keep("AB", "font.ttf", 40);
    textLines.Keep("never made", "font.ttf", 40);
    textLines.Trim();
    EXPECT_EQ(textLines.Get("AB", "font.ttf", 40).texture.get(), made);
}

TEST_P(Rendering, TextIsSharpAndCentredOnItsCapitals) {
    Draw({DrawnText{"H", "font.ttf", 160, {100, 100}, kRed}});
    Rect ink{{kSide, kSide}, {}};
    int solid = 0;
    int blurred = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (const int red = Pixel(x, y).r; red > 0) {
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                ink = {{std::min(ink.min.x, at.x), std::min(ink.min.y, at.y)},
                       {std::max(ink.max.x, at.x + 1), std::max(ink.max.y, at.y + 1)}};
                ++(red > 250 ? solid : blurred);
            }
        }
    }
    EXPECT_LE(Length(ink.Centre() - Vec2{100, 100}), 1.5);
    EXPECT_NEAR(ink.Size().y, 110, 2);
    EXPECT_LT(blurred * 8, solid);
}

}  // namespace
}  // namespace lexipond
