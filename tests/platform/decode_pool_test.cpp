#include "platform/sdl/decode_pool.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

namespace lexipond {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Pictures of one colour each, in a folder of their own.
struct Pictures : TempFolder {
    Pictures() { Write("images.xml", "<images/>"); }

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
        std::minstd_rand random(1);
        auto* const bytes = static_cast<Uint8*>(surface->pixels);
        for (int at = 0; at < surface->pitch * side; ++at) {
            bytes[at] = static_cast<Uint8>(random());
        }
        IMG_SavePNG(surface.get(), (path / file).c_str());
    }

    void Remove(const std::string& file) const { std::filesystem::remove(path / file); }
};

// Until the workers have nothing to do: what they have not done by then, they will not do.
void WaitUntilIdle(const DecodePool& pool) {
    WaitFor([&] { return pool.IsIdle(); });
}

// A frame that is drawn and shown: its prefetch may then be decoded.
void Frame(DecodePool& pool, std::span<const std::string_view> needed = {}) {
    pool.NextFrame(needed);
    pool.FrameShown();
}

constexpr int kSide = 256;
constexpr std::size_t kImageBytes = std::size_t{kSide} * kSide * 4;
// Half the bytes of the picture above, and a picture that fits beside that.
constexpr int kHalfSide = 181;
constexpr int kSmallSide = 64;

class DecodingPool : public testing::Test {
protected:
    // A memory budget of `bytes`.
    MemoryBudget& Budget(std::size_t bytes) {
        budget.SetLimit(bytes);
        return budget;
    }

    const Pictures pictures;
    const AssetFiles assets{pictures.path};
    MemoryBudget budget;
};

TEST_F(DecodingPool, AWorkerPrefetchesOnceItsFrameIsShownAndAFrameTakesItWhole) {
    pictures.Save("red.png", kSide, 200);
    DecodePool pool(assets, Budget(kImageBytes), 2);
    pool.Prefetch("red.png");
    WaitUntilIdle(pool);
    EXPECT_EQ(budget.Held(), 0U) << "the frame that asks may still let go of others";
    pool.NextFrame();
    WaitUntilIdle(pool);
    EXPECT_EQ(budget.Held(), 0U) << "nor while the next is drawn";
    pool.FrameShown();
    WaitFor([&] { return budget.Held() == kImageBytes; });

    // Had the worker not read it, taking it now would fail.
    pictures.Remove("red.png");
    {
        const DecodePool::Decoded red = pool.Take("red.png");
        EXPECT_EQ(red.image.width, kSide);
        EXPECT_TRUE(red.image.opaque);
        EXPECT_EQ(red.image.pixels[red.image.Bytes() - 4], 200);
        EXPECT_EQ(budget.Held(), kImageBytes) << "until the frame lets go of the pixels";
    }
    EXPECT_EQ(budget.Held(), 0U);

    pictures.Save("blue.png", 4, 0);
    const DecodePool::Decoded blue = pool.Take("blue.png");
    EXPECT_EQ(blue.image.width, 4) << "what nobody asked for is decoded on demand";
    EXPECT_EQ(budget.Held(), 4U * 4 * 4) << "and counts against the budget all the same";
}

// A prefetch waits for its frame to be shown; what the frame being drawn needs does not.
TEST_F(DecodingPool, AWorkerBeginsOnAFramesPicturesAtOnceWhileTheFrameTakesThemInTurn) {
    const std::array<std::string_view, 3> files{"front.png", "middle.png", "back.png"};
    for (const std::string_view file : files) {
        pictures.Save(std::string(file), kSide, 1);
    }
    DecodePool pool(assets, Budget(3 * kImageBytes), 2);
    pool.NextFrame(files);
    WaitFor([&] { return budget.Held() > 0; });
    for (const std::string_view file : files) {
        EXPECT_EQ(pool.Take(file).image.width, kSide);
    }
    EXPECT_EQ(budget.Held(), 0U);
}

TEST_F(DecodingPool, HoldsWhatFitsItsBudgetAndLetsANewerPrefetchPushOutAnOlderOne) {
    constexpr int kSmallerSide = 200;
    constexpr std::size_t kSmallerBytes = std::size_t{kSmallerSide} * kSmallerSide * 4;
    for (const char* file : {"one.png", "old.png"}) {
        pictures.Save(file, kSide, 1);
    }
    pictures.Save("two.png", kSmallerSide, 1);
    pictures.Save("new.png", kSmallerSide, 1);
    DecodePool pool(assets, Budget(kImageBytes * 3 / 2), 1);
    const std::array<std::string_view, 2> thisFrame{"one.png", "two.png"};
    Frame(pool, thisFrame);
    WaitUntilIdle(pool);
    EXPECT_EQ(budget.Held(), kImageBytes) << "the frame needs both, and one waits for memory";
    {
        const DecodePool::Decoded one = pool.Take("one.png");
        WaitUntilIdle(pool);
        EXPECT_EQ(budget.Held(), kImageBytes) << "while the frame still uploads it";
    }
    pool.Take("two.png");

    pool.Prefetch("old.png");
    Frame(pool);
    WaitFor([&] { return budget.Held() == kImageBytes; });
    pool.Prefetch("new.png");
    Frame(pool);
    WaitFor([&] { return budget.Held() == kSmallerBytes; });
    // Had the older prefetch stayed, it would need no file.
    pictures.Remove("old.png");
    pictures.Remove("new.png");
    EXPECT_EQ(pool.Take("new.png").image.width, kSmallerSide);
    EXPECT_THAT([&] { pool.Take("old.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("old.png")));

    // What is asked for in one frame is one prefetch, whose later pictures wait for the earlier.
    pictures.Save("old.png", kSide, 1);
    pictures.Save("new.png", kSide, 1);
    pool.Prefetch("old.png");
    pool.Prefetch("new.png");
    Frame(pool);
    WaitUntilIdle(pool);
    EXPECT_TRUE(pool.Ready("old.png"));
    EXPECT_FALSE(pool.Ready("new.png")) << "it waits for the memory of the earlier";
    pictures.Remove("old.png");
    EXPECT_EQ(pool.Take("old.png").image.width, kSide);
    WaitFor([&] { return budget.Held() == kImageBytes; });
}

// Even one that was asked for in the same frame: the memory of a prefetch is not worth holding
// beside a picture that the frame waits for.
TEST_F(DecodingPool, WhatTheFrameNeedsPushesOutThePrefetchesThatItDoesNot) {
    pictures.Save("soon.png", kSide, 1);
    pictures.Save("needed.png", kSide, 2);
    DecodePool pool(assets, Budget(kImageBytes), 1);
    pool.Prefetch("soon.png");
    pool.Prefetch("needed.png");
    Frame(pool);
    WaitFor([&] { return pool.Ready("soon.png").has_value(); });
    const std::array<std::string_view, 1> thisFrame{"needed.png"};
    Frame(pool, thisFrame);
    WaitFor([&] { return pool.Ready("needed.png").has_value(); });
    EXPECT_FALSE(pool.Ready("soon.png"));
    EXPECT_EQ(budget.Held(), kImageBytes);
}

// Two workers, each with a picture of one prefetch: the later and smaller must not fill the
// memory that the earlier waits for.
TEST_F(DecodingPool, APrefetchTakesMemoryInTheOrderInWhichItsPicturesWereAskedFor) {
    pictures.Save("shown.png", kSmallSide, 1);
    pictures.Save("large.png", kSide, 2);
    pictures.Save("small.png", kSmallSide, 3);
    DecodePool pool(assets, Budget(kImageBytes), 2);
    std::optional<DecodePool::Decoded> shown(pool.Take("shown.png"));
    pool.Prefetch("large.png");
    pool.Prefetch("small.png");
    Frame(pool);
    WaitUntilIdle(pool);
    EXPECT_FALSE(pool.Ready("small.png")) << "it waits its turn behind the large one";

    shown.reset();
    WaitFor([&] { return pool.Ready("large.png").has_value(); });
    WaitUntilIdle(pool);
    EXPECT_FALSE(pool.Ready("small.png")) << "the large one fills the budget";
    EXPECT_EQ(budget.Held(), kImageBytes);

    // The older prefetch's small picture, still waiting, holds up no newer prefetch, which pushes
    // the large one out.
    pictures.Save("newer.png", kSmallSide, 4);
    pool.Prefetch("newer.png");
    Frame(pool);
    WaitFor([&] { return pool.Ready("newer.png").has_value(); });
}

// Pictures that wait for memory hold no worker: with two workers, two older prefetches' pictures
// once parked both, and a newer one was never decoded.
TEST_F(DecodingPool, ANewerPrefetchGetsAWorkerWhileAnOlderOnesPicturesWaitForMemory) {
    pictures.Save("shown.png", kHalfSide, 1);
    for (const char* file : {"first.png", "second.png"}) {
        pictures.Save(file, kSide, 1);
    }
    pictures.Save("newer.png", kSmallSide, 1);
    DecodePool pool(assets, Budget(kImageBytes), 2);
    // Half the budget, held where no prefetch can push it out.
    const DecodePool::Decoded shown = pool.Take("shown.png");
    for (const char* file : {"first.png", "second.png"}) {
        pool.Prefetch(file);
        Frame(pool);
        WaitUntilIdle(pool);
    }
    pool.Prefetch("newer.png");
    Frame(pool);
    WaitFor([&] { return pool.Ready("newer.png").has_value(); });
}

// Jobs are read and given memory in one order, and what the frame needs comes in the order in
// which it draws it, though a hint asked for one of them first.
TEST_F(DecodingPool, AFramesPicturesAreDecodedInTheOrderInWhichItDrawsThem) {
    pictures.Save("back.png", kSide, 1);
    pictures.Save("front.png", kSide, 2);
    DecodePool pool(assets, Budget(kImageBytes), 1);
    pool.Prefetch("front.png");
    const std::array<std::string_view, 2> drawn{"back.png", "front.png"};
    pool.NextFrame(drawn);
    WaitUntilIdle(pool);
    EXPECT_TRUE(pool.Ready("back.png")) << "drawn first, decoded first";
    EXPECT_FALSE(pool.Ready("front.png")) << "and the other waits for its memory";
}

// A picture that waits for memory holds up the reading of the rest of its prefetch, and of older
// prefetches, whose pictures it would push out: their files are read once it has its memory.
TEST_F(DecodingPool, APrefetchReadsNoMoreOfItsFilesWhileOneOfItsPicturesWaitsForMemory) {
    pictures.Save("shown.png", kHalfSide, 1);
    pictures.Save("large.png", kSide, 2);
    for (const char* file : {"later.png", "older.png"}) {
        pictures.Save(file, kSmallSide, 3);
    }
    DecodePool pool(assets, Budget(kImageBytes), 2);
    std::optional<DecodePool::Decoded> shown(pool.Take("shown.png"));
    pool.Prefetch("older.png");
    pool.NextFrame();
    pool.Prefetch("large.png");
    pool.Prefetch("later.png");
    Frame(pool);
    WaitUntilIdle(pool);
    EXPECT_FALSE(pool.Ready("large.png")) << "it waits for memory";
    EXPECT_FALSE(pool.Ready("older.png")) << "the newer prefetch comes first";
    pictures.Remove("later.png");
    pictures.Remove("older.png");

    shown.reset();
    WaitFor([&] { return pool.Ready("large.png").has_value(); });
    for (const char* file : {"later.png", "older.png"}) {
        EXPECT_THAT([&] { pool.Take(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)))
            << "had it been read before, it would need no file";
    }
}

// Memory is taken back in the reverse of the one order: the oldest prefetch first, and within one
// the picture asked for last. A picture counts as room only what the pool holds, and is given that.
TEST_F(DecodingPool, WhatIsRankedLastGivesWayFirst) {
    // Each holder takes a third of the budget: two of an older prefetch, and one of a newer.
    constexpr std::array<const char*, 3> kHolders{"first.png", "second.png", "newer.png"};
    constexpr int kTwoThirds = 362;
    constexpr int kWhole = 443;
    struct Case {
        int side;                // Of the newest prefetch's picture, which lacks memory.
        const char* takenAhead;  // A holder taken ahead, whose memory the pool cannot push out.
        std::size_t shortfall;   // Told while it holds it.
        std::set<std::string> left;
    };
    const std::array<Case, 5> cases{{
        {kSide, nullptr, 0, {"first.png", "newer.png"}},
        {kTwoThirds, nullptr, 0, {"newer.png"}},
        {kWhole, nullptr, 0, {}},
        {kSide, "second.png", 0, {"newer.png"}},
        {kWhole, "second.png", RgbaBytes(kWhole, kWhole) - 2 * kImageBytes, {}},
    }};
    for (const auto& [side, takenAhead, shortfall, left] : cases) {
        SCOPED_TRACE(testing::Message()
                     << side << " taken ahead " << (takenAhead ? takenAhead : "-"));
        for (const char* file : kHolders) {
            pictures.Save(file, kSide, 1);
        }
        pictures.Save("newest.png", side, 1);
        DecodePool pool(assets, Budget(3 * kImageBytes), 1);
        pool.Prefetch(kHolders[0]);
        pool.Prefetch(kHolders[1]);
        Frame(pool);
        WaitFor([&] { return budget.Held() == 2 * kImageBytes; });
        pool.Prefetch(kHolders[2]);
        Frame(pool);
        WaitFor([&] { return budget.Held() == 3 * kImageBytes; });
        std::optional<DecodePool::Decoded> ahead =
            takenAhead != nullptr ? pool.TakeReady(takenAhead) : std::nullopt;

        pool.Prefetch("newest.png");
        Frame(pool);
        WaitUntilIdle(pool);
        const std::optional<DecodePool::Shortfall> told = pool.TakeShortfall();
        EXPECT_EQ(told.has_value() ? told->bytes : 0, shortfall);
        ahead.reset();
        WaitFor([&] { return pool.Ready("newest.png").has_value(); });
        WaitUntilIdle(pool);
        for (const char* file : kHolders) {
            EXPECT_EQ(pool.Ready(file).has_value(), left.contains(file)) << file;
        }
        EXPECT_EQ(budget.Held(), RgbaBytes(side, side) + left.size() * kImageBytes);
        for (const char* file : kHolders) {
            pictures.Remove(file);
        }
    }
}

TEST_F(DecodingPool, ItsBudgetMayGrowAndShrinkWithWhatIsOnShow) {
    for (const char* file : {"one.png", "two.png", "three.png"}) {
        pictures.Save(file, kSide, 1);
    }
    DecodePool pool(assets, Budget(kImageBytes), 1);
    pool.Prefetch("one.png");
    pool.Prefetch("two.png");
    Frame(pool);
    WaitFor([&] { return budget.Held() == kImageBytes; });
    budget.SetLimit(2 * kImageBytes);
    WaitFor([&] { return budget.Held() == 2 * kImageBytes; });

    budget.SetLimit(kImageBytes);
    pool.Prefetch("three.png");
    Frame(pool);
    WaitUntilIdle(pool);
    EXPECT_EQ(budget.Held(), kImageBytes) << "a newer prefetch frees what is no longer allowed";

    pictures.Save("drawn.png", 8, 1);
    const DecodePool::Decoded drawn = pool.Take("drawn.png");
    EXPECT_EQ(budget.Held(), 8U * 8 * 4) << "and so does what a frame decodes for itself";
}

// The memory of what a frame uploads ahead belongs to its share, which the texture keeps until a
// frame shows it or a newer prefetch wants the memory: then the drawing thread is woken to let go.
TEST_F(DecodingPool, APictureTakenAheadKeepsItsMemoryUntilItsShareGoes) {
    for (const char* file : {"early.png", "newer.png"}) {
        pictures.Save(file, kSide, 1);
    }
    std::atomic<int> woken = 0;
    DecodePool pool(assets, Budget(kImageBytes), 1, [&] { ++woken; });
    EXPECT_FALSE(pool.TakeReady("early.png")) << "nobody asked for it";
    pool.Prefetch("early.png");
    Frame(pool);
    WaitFor([&] { return woken == 1; });
    std::optional<DecodePool::Decoded> early = pool.TakeReady("early.png");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->image.width, kSide);
    early->image = {};
    EXPECT_FALSE(pool.TakeReady("early.png")) << "it is taken once";
    EXPECT_EQ(budget.Held(), kImageBytes);
    EXPECT_FALSE(pool.TakeShortfall());

    pool.Prefetch("newer.png");
    Frame(pool);
    WaitFor([&] { return woken == 2; });
    const std::optional<DecodePool::Shortfall> shortfall = pool.TakeShortfall();
    ASSERT_TRUE(shortfall) << "an idle loop is woken to give its memory back";
    EXPECT_EQ(shortfall->bytes, kImageBytes);
    EXPECT_EQ(shortfall->askedBefore, early->rank.askedIn + 1);
    EXPECT_FALSE(pool.TakeShortfall()) << "it is told once";
    EXPECT_FALSE(pool.Ready("newer.png"));
    early.reset();
    // Woken once more, for the newer picture decoded: a wake may come after its state shows.
    WaitFor([&] { return woken == 3; });
    EXPECT_TRUE(pool.Ready("newer.png"));
    EXPECT_EQ(budget.Held(), kImageBytes);
}

TEST_F(DecodingPool, AFrameThatWaitsForAWorkerTakesWhatElseItNeedsMeanwhile) {
    constexpr int kSlowSide = 2048;
    constexpr std::size_t kSlowBytes = std::size_t{kSlowSide} * kSlowSide * 4;
    pictures.SaveNoise("slow.png", kSlowSide);
    pictures.Save("quick.png", 8, 50);
    pictures.Save("broken.png", 8, 0);
    pictures.Write("broken.png", pictures.Read("broken.png").substr(0, 40));
    DecodePool pool(assets, Budget(kSlowBytes + kImageBytes), 2);
    pool.Prefetch("slow.png");
    Frame(pool);
    WaitFor([&] { return budget.Held() == kSlowBytes; });
    const std::array<std::string_view, 3> needed{"slow.png", "quick.png", "broken.png"};
    pool.NextFrame(needed);
    WaitFor([&] { return pool.Ready("quick.png").has_value(); });
    ASSERT_FALSE(pool.Ready("slow.png")) << "the slow picture should still be decoding";

    std::vector<std::string> handed;
    {
        const DecodePool::Decoded slow =
            pool.Take("slow.png", [&](const std::string& file, const DecodePool::Decoded& pixels) {
                handed.push_back(file);
                EXPECT_EQ(pixels.image.pixels[0], 50);
                EXPECT_FALSE(pool.Ready("quick.png")) << "it is taken once";
            });
        EXPECT_EQ(slow.image.width, kSlowSide);
    }
    EXPECT_EQ(handed, std::vector<std::string>{"quick.png"}) << "a fault waits for its own frame";
    EXPECT_THAT([&] { pool.Take("broken.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("broken.png")));
    EXPECT_EQ(budget.Held(), 0U);
}

TEST_F(DecodingPool, AFaultReachesOnlyTheFrameThatTakesThePicture) {
    pictures.Write("broken.png", "\x89PNG\r\n\x1a\n and then nothing");
    pictures.Save("whole.png", kSide, 1);
    const std::string whole = pictures.Read("whole.png");
    pictures.Write("cut.png", whole.substr(0, whole.size() / 2));

    DecodePool pool(assets, Budget(kImageBytes), 2);
    for (const char* file : {"broken.png", "missing.png", "cut.png"}) {
        pool.Prefetch(file);
    }
    Frame(pool);
    pool.Drop("missing.png");
    for (const char* file : {"broken.png", "cut.png"}) {
        EXPECT_THAT([&] { pool.Take(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
    EXPECT_EQ(budget.Held(), 0U);
}

// The sanitizers see to it that no worker outlives what it writes into.
TEST_F(DecodingPool, EndsAtOnceWhateverIsUnderWay) {
    for (int image = 0; image < 8; ++image) {
        pictures.Save(std::to_string(image) + ".png", kSide, 1);
    }
    for (int round = 0; round < 20; ++round) {
        DecodePool pool(assets, Budget(kImageBytes * 2), 3);
        for (int image = 0; image < 8; ++image) {
            pool.Prefetch(std::to_string(image) + ".png");
        }
        Frame(pool);
        if (round % 2 == 0) {
            pool.Take("3.png");
        }
    }
}

}  // namespace
}  // namespace lexipond
