/*
 * Checks how worker threads decode images before a frame needs them, within a bounded number of
 * bytes. A test saves small pictures in a folder of its own, asks for some with Request, and
 * passes frames with NextFrame and FrameShown, after which workers may start on the guesses. Take
 * then hands over the pixels, decoded ahead or on the spot, and HeldBytes and Ready show what
 * fills the room meanwhile. Since workers run at their own pace, the tests wait for a state to
 * come about, and sleep briefly only to see that something does not happen.
 */
#include "platform/sdl/decode_ahead.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <span>
#include <thread>

#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Pictures of one colour each, in a folder of their own.
struct Pictures : TempFolder {
    // AssetFiles reads this list when it is built, so it has to be there before then, even with no
    // image in it.
    Pictures() { Write("images.xml", "<images/>"); }

    // Writes a square PNG without an alpha channel. The red value lets a test recognise the
    // picture by its pixels.
    void Save(const std::string& file, int side, Uint8 red) const {
        const auto surface =
            Own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24), file);
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, red, 0, 0));
        IMG_SavePNG(surface.get(), (path / file).c_str());
    }

    // Slow to decode: noise packs into nothing smaller.
    void SaveNoise(const std::string& file, int side) const {
        const auto surface =
            Own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24), file);
        // The fixed seed makes the same noise in every run.
        std::minstd_rand random(1);
        auto* const bytes = static_cast<Uint8*>(surface->pixels);
        for (int at = 0; at < surface->pitch * side; ++at) {
            bytes[at] = static_cast<Uint8>(random());
        }
        IMG_SavePNG(surface.get(), (path / file).c_str());
    }

    void Remove(const std::string& file) const { std::filesystem::remove(path / file); }
};

// Workers keep their own time, so a test waits for what they do, not for a length of time.
template <class Condition>
void WaitFor(Condition condition) {
    // The limit only keeps a failing test from hanging. The fatal assertion leaves this function
    // alone, so the test that called it goes on to its next line.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the workers never got there";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A frame that is drawn and shown: its guesses may then be decoded.
void Frame(DecodeAhead& ahead, std::span<const std::string_view> needed = {}) {
    ahead.NextFrame(needed);
    ahead.FrameShown();
}

constexpr int kSide = 256;
// A decoded picture takes four bytes a pixel, though its file holds three: 256 * 256 * 4 = 262144.
constexpr std::size_t kImageBytes = std::size_t{kSide} * kSide * 4;

class DecodingAhead : public testing::Test {
protected:
    // The folder comes before the assets because members are built in the order of their
    // declaration, and the assets read the folder's list of images as they are built.
    const Pictures pictures;
    const AssetFiles assets{pictures.path};
};

TEST_F(DecodingAhead, AWorkerDecodesAGuessOnceItsFrameIsShownAndAFrameTakesItWhole) {
    pictures.Save("red.png", kSide, 200);
    DecodeAhead ahead(assets, kImageBytes, 2);
    ahead.Request("red.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ahead.HeldBytes(), 0U) << "the frame that asks may still let go of others";
    ahead.NextFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ahead.HeldBytes(), 0U) << "nor while the next is drawn";
    ahead.FrameShown();
    WaitFor([&] { return ahead.HeldBytes() == kImageBytes; });

    // Had the worker not read it, taking it now would fail.
    pictures.Remove("red.png");
    {
        const DecodeAhead::Taken image = ahead.Take("red.png");
        EXPECT_EQ(image->width, kSide);
        EXPECT_TRUE(image->opaque);
        // The first byte of the last pixel is its red, so the picture was decoded to its end.
        EXPECT_EQ(image->pixels[image->Bytes() - 4], 200);
        EXPECT_EQ(ahead.HeldBytes(), kImageBytes) << "until the frame lets go of the pixels";
    }
    EXPECT_EQ(ahead.HeldBytes(), 0U);

    pictures.Save("blue.png", 4, 0);
    const DecodeAhead::Taken blue = ahead.Take("blue.png");
    EXPECT_EQ(blue->width, 4) << "what nobody asked for is decoded on demand";
    EXPECT_EQ(ahead.HeldBytes(), 4U * 4 * 4) << "and counts against the room all the same";
}

TEST_F(DecodingAhead, AWorkerBeginsAFramesImagesWithTheLastWhileTheFrameTakesTheFirst) {
    constexpr std::array<int, 3> kSides{64, 96, 128};
    const std::array<std::string_view, 3> files{"front.png", "middle.png", "back.png"};
    for (std::size_t image = 0; image < files.size(); ++image) {
        pictures.Save(std::string(files[image]), kSides[image], 1);
    }
    // Room for the last alone, which must then come first.
    const std::size_t lastBytes = std::size_t{128} * 128 * 4;
    DecodeAhead ahead(assets, lastBytes, 1);
    ahead.Request("middle.png");
    Frame(ahead, files);
    WaitFor([&] { return ahead.HeldBytes() > 0; });
    EXPECT_EQ(ahead.HeldBytes(), lastBytes);
    // The first two are taken while the last still fills the room: a frame gets its image without
    // waiting for room.
    for (const std::string_view file : files) {
        EXPECT_GT(ahead.Take(file)->width, 0);
    }
}

TEST_F(DecodingAhead, HoldsWhatFitsItsRoomAndLetsANewerGuessTakeTheRoomOfAnOlderOne) {
    constexpr int kSmallerSide = 200;
    constexpr std::size_t kSmallerBytes = std::size_t{kSmallerSide} * kSmallerSide * 4;
    for (const char* file : {"one.png", "old.png"}) {
        pictures.Save(file, kSide, 1);
    }
    pictures.Save("two.png", kSmallerSide, 1);
    pictures.Save("new.png", kSmallerSide, 1);
    // The room is 393216 bytes, while a large and a smaller picture together need 262144 + 160000
    // = 422144, so only one of the two fits at a time.
    DecodeAhead ahead(assets, kImageBytes * 3 / 2, 1);
    const std::array<std::string_view, 2> thisFrame{"one.png", "two.png"};
    Frame(ahead, thisFrame);
    WaitFor([&] { return ahead.HeldBytes() == kSmallerBytes; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ahead.HeldBytes(), kSmallerBytes) << "the frame needs both, and one waits for room";
    {
        // The pixels count as held until this object goes at the end of the block, so one.png
        // cannot move in yet.
        const DecodeAhead::Taken two = ahead.Take("two.png");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(ahead.HeldBytes(), kSmallerBytes) << "while the frame still uploads it";
    }
    ahead.Take("one.png");

    ahead.Request("old.png");
    Frame(ahead);
    WaitFor([&] { return ahead.HeldBytes() == kImageBytes; });
    ahead.Request("new.png");
    Frame(ahead);
    // The smaller number shows that old.png was let go, as the two do not fit together.
    WaitFor([&] { return ahead.HeldBytes() == kSmallerBytes; });
    // Had the older guess been kept, it would need no file.
    pictures.Remove("old.png");
    pictures.Remove("new.png");
    EXPECT_EQ(ahead.Take("new.png")->width, kSmallerSide);
    EXPECT_THAT([&] { ahead.Take("old.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("old.png")));

    // What one frame expects is one guess, whose later pictures wait for the earlier.
    pictures.Save("old.png", kSide, 1);
    pictures.Save("new.png", kSide, 1);
    ahead.Request("old.png");
    ahead.Request("new.png");
    Frame(ahead);
    WaitFor([&] { return ahead.HeldBytes() == kImageBytes; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pictures.Remove("old.png");
    EXPECT_EQ(ahead.Take("old.png")->width, kSide);
    // Taking old.png freed its room when the statement ended, and new.png, which had waited, fills
    // it without another request.
    WaitFor([&] { return ahead.HeldBytes() == kImageBytes; });
}

// Even one that was asked for in the same frame: the room of a guess is not worth holding beside
// an image that the frame waits for.
TEST_F(DecodingAhead, WhatTheFrameNeedsPushesOutTheGuessesThatItDoesNot) {
    pictures.Save("guess.png", kSide, 1);
    pictures.Save("needed.png", kSide, 2);
    DecodeAhead ahead(assets, kImageBytes, 1);
    ahead.Request("guess.png");
    ahead.Request("needed.png");
    Frame(ahead);
    // Both pictures are mere guesses so far, and the one asked for first has the whole room.
    WaitFor([&] { return ahead.Ready("guess.png").has_value(); });
    const std::array<std::string_view, 1> thisFrame{"needed.png"};
    Frame(ahead, thisFrame);
    WaitFor([&] { return ahead.Ready("needed.png").has_value(); });
    EXPECT_FALSE(ahead.Ready("guess.png"));
    EXPECT_EQ(ahead.HeldBytes(), kImageBytes);
}

// Two workers, each with a picture of one guess: the later and smaller must not fill the room that
// the earlier waits for.
TEST_F(DecodingAhead, GuessesTakeRoomInTheOrderInWhichTheyWereAskedFor) {
    constexpr int kSmallSide = 64;
    pictures.Save("shown.png", kSmallSide, 1);
    pictures.Save("large.png", kSide, 2);
    pictures.Save("small.png", kSmallSide, 3);
    DecodeAhead ahead(assets, kImageBytes, 2);
    // Held on purpose: its 16384 bytes leave too little room for large.png, which needs all of it,
    // but enough for small.png. Only the order of asking can then keep small.png waiting.
    std::optional<DecodeAhead::Taken> shown(ahead.Take("shown.png"));
    ahead.Request("large.png");
    ahead.Request("small.png");
    Frame(ahead);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ahead.Ready("small.png")) << "it waits its turn behind the large one";

    shown.reset();
    WaitFor([&] { return ahead.Ready("large.png").has_value(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ahead.Ready("small.png")) << "the large one fills the room";
    EXPECT_EQ(ahead.HeldBytes(), kImageBytes);

    // The older guess's small picture, still waiting, holds up no newer guess, which pushes the
    // large one out.
    pictures.Save("newer.png", kSmallSide, 4);
    ahead.Request("newer.png");
    Frame(ahead);
    // It fits only once large.png has gone, since that one alone fills the room.
    WaitFor([&] { return ahead.Ready("newer.png").has_value(); });
}

TEST_F(DecodingAhead, ItsRoomMayGrowAndShrinkWithWhatIsOnShow) {
    for (const char* file : {"one.png", "two.png", "three.png"}) {
        pictures.Save(file, kSide, 1);
    }
    DecodeAhead ahead(assets, kImageBytes, 1);
    ahead.Request("one.png");
    ahead.Request("two.png");
    Frame(ahead);
    WaitFor([&] { return ahead.HeldBytes() == kImageBytes; });
    ahead.SetRoom(2 * kImageBytes);
    // The larger room lets the waiting picture in at once, with no new request or frame.
    WaitFor([&] { return ahead.HeldBytes() == 2 * kImageBytes; });

    ahead.SetRoom(kImageBytes);
    ahead.Request("three.png");
    Frame(ahead);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Two pictures were held when the room shrank to one. Both have to go before three.png fits.
    EXPECT_EQ(ahead.HeldBytes(), kImageBytes)
        << "a newer guess makes the room that is now asked for";

    pictures.Save("drawn.png", 8, 1);
    const DecodeAhead::Taken drawn = ahead.Take("drawn.png");
    // Exactly 256 bytes are left: three.png filled the room, so it had to make way even for this
    // small picture.
    EXPECT_EQ(ahead.HeldBytes(), 8U * 8 * 4) << "and so does what a frame decodes for itself";
}

// What a frame uploads ahead of showing it keeps the room of its pixels, which are gone, until
// that frame shows it or a newer guess wants the room back.
TEST_F(DecodingAhead, AnImageTakenAheadKeepsItsRoomUntilItIsDroppedOrAskedBack) {
    for (const char* file : {"early.png", "newer.png"}) {
        pictures.Save(file, kSide, 1);
    }
    DecodeAhead ahead(assets, kImageBytes, 1);
    EXPECT_FALSE(ahead.TakeAhead("early.png")) << "nobody asked for it";
    ahead.Request("early.png");
    Frame(ahead);
    WaitFor([&] { return ahead.Ready("early.png").has_value(); });
    // Unlike Take, this hands over the image itself, so destroying it below does not release its
    // room. Drop does that.
    std::optional<DecodedImage> early = ahead.TakeAhead("early.png");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->width, kSide);
    early.reset();
    EXPECT_FALSE(ahead.TakeAhead("early.png")) << "it is taken once";
    EXPECT_EQ(ahead.HeldBytes(), kImageBytes);

    ahead.Request("newer.png");
    Frame(ahead);
    // The room is asked back, not taken: whoever holds the image has to notice this and call Drop.
    WaitFor([&] { return ahead.IsAskedBack("early.png"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ahead.Ready("newer.png")) << "the room is kept until it is given back";
    ahead.Drop("early.png");
    WaitFor([&] { return ahead.Ready("newer.png").has_value(); });
    EXPECT_EQ(ahead.HeldBytes(), kImageBytes);

    // Dropped, it is decoded again for the frame that shows it after all.
    EXPECT_EQ(ahead.Take("early.png")->width, kSide);
}

TEST_F(DecodingAhead, AFrameThatWaitsForAWorkerTakesWhatElseItNeedsMeanwhile) {
    constexpr int kSlowSide = 2048;
    constexpr std::size_t kSlowBytes = std::size_t{kSlowSide} * kSlowSide * 4;
    pictures.SaveNoise("slow.png", kSlowSide);
    pictures.Save("quick.png", 8, 50);
    pictures.Save("broken.png", 8, 0);
    // Forty bytes keep the PNG signature and header, 33 bytes together, and break off in what
    // follows.
    pictures.Write("broken.png", pictures.Read("broken.png").substr(0, 40));
    DecodeAhead ahead(assets, kSlowBytes + kImageBytes, 2);
    ahead.Request("slow.png");
    Frame(ahead);
    // The bytes count from the start of decoding, not from its end: the room is full here while
    // slow.png is not yet ready.
    WaitFor([&] { return ahead.HeldBytes() == kSlowBytes; });
    const std::array<std::string_view, 3> needed{"slow.png", "quick.png", "broken.png"};
    // FrameShown is not called here: what a frame needs may be decoded while it is being drawn,
    // and only guesses wait.
    ahead.NextFrame(needed);
    WaitFor([&] { return ahead.Ready("quick.png").has_value(); });
    ASSERT_FALSE(ahead.Ready("slow.png")) << "the slow picture should still be decoding";

    std::vector<std::string> handed;
    {
        const DecodeAhead::Taken slow =
            ahead.Take("slow.png", [&](const std::string& file, const DecodeAhead::Taken& pixels) {
                handed.push_back(file);
                EXPECT_EQ(pixels->pixels[0], 50);
                EXPECT_FALSE(ahead.Ready("quick.png")) << "it is taken once";
            });
        EXPECT_EQ(slow->width, kSlowSide);
    }
    EXPECT_EQ(handed, std::vector<std::string>{"quick.png"}) << "a fault waits for its own frame";
    EXPECT_THAT([&] { ahead.Take("broken.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("broken.png")));
    EXPECT_EQ(ahead.HeldBytes(), 0U);
}

TEST_F(DecodingAhead, AFaultReachesOnlyTheFrameThatTakesTheImage) {
    // The three files fail in different ways: one has a signature with no picture behind it, one
    // does not exist, and one breaks off halfway.
    pictures.Write("broken.png", "\x89PNG\r\n\x1a\n and then nothing");
    pictures.Write("cut.png", "");
    pictures.Save("whole.png", kSide, 1);
    const std::string whole = pictures.Read("whole.png");
    pictures.Write("cut.png", whole.substr(0, whole.size() / 2));

    DecodeAhead ahead(assets, kImageBytes, 2);
    for (const char* file : {"broken.png", "missing.png", "cut.png"}) {
        ahead.Request(file);
    }
    // Workers may run into the faults from here on, yet nothing is thrown until an image is taken.
    Frame(ahead);
    // An image that cannot be decoded may be dropped like any other, and its error then reaches
    // nobody.
    ahead.Drop("missing.png");
    for (const char* file : {"broken.png", "cut.png"}) {
        EXPECT_THAT([&] { ahead.Take(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
}

// The sanitizers see to it that no worker outlives what it writes into.
TEST_F(DecodingAhead, EndsAtOnceWhateverIsUnderWay) {
    for (int image = 0; image < 8; ++image) {
        pictures.Save(std::to_string(image) + ".png", kSide, 1);
    }
    for (int round = 0; round < 20; ++round) {
        // Eight pictures compete for room for two, so when the object is destroyed at the end of a
        // round, workers may be decoding, waiting for room or not yet started.
        DecodeAhead ahead(assets, kImageBytes * 2, 3);
        for (int image = 0; image < 8; ++image) {
            ahead.Request(std::to_string(image) + ".png");
        }
        Frame(ahead);
        // Every other round takes an image first, so that the end also comes at a later stage of
        // the work.
        if (round % 2 == 0) {
            ahead.Take("3.png");
        }
    }
}

}  // namespace
}  // namespace lexipond
