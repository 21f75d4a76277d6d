/*
 * Runs the same checks in every window size of the list, against positions given in design units.
 * The wheel of tiles is scaled by the smaller of the two axis scales about the window's middle, so
 * that it stays round, while the rest of the board takes each axis's own scale.
 */
#include "tests/support/game.h"

namespace lexipond {
namespace {

using testing::ElementsAre;

// The inner corners are drawn in by 0.01, so an edge that rounding puts 0.005 outside still counts
// as held.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + Vec2{0.01F, 0.01F}) &&
           outer.Contains(inner.max - Vec2{0.01F, 0.01F});
}

class Layout : public testing::TestWithParam<Vec2> {
protected:
    // The order of these members matters: each is initialised from those above it.
    Vec2 size = GetParam();
    Vec2 scale = size / kDesignSize;
    float minScale = std::min(scale.x, scale.y);
    Game game{size};
};

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(kWindowSizes));

TEST_P(Layout, TheWheelStaysRoundAndCentredAlsoWhenShuffled) {
    const auto onWheel = [&](float x, float y) {
        // With a window 1280 wide and a smaller scale of 1, x = 485 lands at 640 + 165 = 805.
        return Near({size.x / 2 + (x - 320) * minScale, y * minScale});
    };
    game.Open(kWords);
    EXPECT_THAT(game.Centres("BT_BG"), ElementsAre(onWheel(320, 350)));
    EXPECT_THAT(game.Centres(kShuffleButton), ElementsAre(onWheel(320, 360)));
    EXPECT_THAT(game.Centres("BT1"),
                ElementsAre(onWheel(320, 485), onWheel(160, 360), onWheel(485, 360)));
    game.Shuffle();
    EXPECT_THAT(game.Centres("BT1"),
                ElementsAre(onWheel(160, 360), onWheel(485, 360), onWheel(320, 485)));

    game.Spell("HOW");
    game.Wait(1s);
    EXPECT_EQ(game.Boxes(), "HOW...");
}

TEST_P(Layout, TheRestOfTheBoardStretchesWithTheWindow) {
    game.Open(kWords, 31);
    EXPECT_THAT(game.Find("BG_").box.Size(), Near(size));
    EXPECT_THAT(game.Centres("Spelling_bg"), ElementsAre(Near(Vec2{320, 583} * scale)));
    EXPECT_THAT(game.Centres("Box_").at(9), Near(Vec2{570, 825} * scale));
    EXPECT_NEAR(game.ScaleOf("Box_"), 0.8F * minScale, 0.001);
    EXPECT_NEAR(game.ScaleOf("BT1"), 0.95F * minScale, 0.001);
}

TEST_P(Layout, ButtonsAreAFingerWideAndKeepToThemselvesAndTheWindow) {
    const auto check = [&](std::initializer_list<std::string_view> images) {
        std::vector<Rect> boxes;
        for (const std::string_view image : images) {
            const Rect box = game.Find(image).box;
            EXPECT_TRUE(Holds({{}, size}, box)) << image;
            // The least side is 84 design units; the 0.01 less allows for rounding.
            EXPECT_GE(std::min(box.Size().x, box.Size().y), 83.99F * minScale) << image;
            // Each box is compared with those before it, which covers every pair once.
            EXPECT_TRUE(std::ranges::none_of(boxes, [&](const Rect& other) {
                return other.Intersects(box);
            })) << image;
            boxes.push_back(box);
        }
    };
    game.Wait(5s);
    check({"New_Play_BT", "BT_More", "bt_like"});
    game.GoToCategories();
    check({kBackButton, kWords, kAnimals, kBodyParts, kColors, kFruits, kVegetables, kVehicles});
    game.Open(kWords);
    check({kBackButton, kHelpButton, kThemeButton, kHintButton, kShuffleButton});
    game.Tap(kHelpButton);
    check({kCloseButton, kHelp});
}

}  // namespace
}  // namespace lexipond
