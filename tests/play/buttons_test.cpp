/*
 * Drives the buttons of a play area through a simulated game: shuffle, theme, help, and the hint
 * alert and menu, which a fixture opens by calling the layer itself. Taps start timed animations,
 * and the tests step the clock to the last frame before a change and then over it, so the exact
 * length of each touch lock is pinned. Sounds and requests are taken as they are read, so a later
 * check sees just what came after the previous one.
 */
#include "play/play_area.h"
#include "tests/support/game.h"

namespace lexipond {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// A digit's place is the tile and its value the slot, counted from 1: "231" puts the first tile in
// slot 2, the second in slot 3 and the third in slot 1. Each list is one longer than the number of
// tiles, so its last entry shows that the cycle closes on the first.
TEST(Shuffle, StepsThroughFixedArrangements) {
    struct Case {
        std::string_view category;
        std::int32_t level;
        std::vector<Vec2> slots;
        std::vector<std::string> arrangements;  // The slot of each tile, after each tap.
    };
    const std::vector<Case> cases{
        {kWords, 1, {{160, 360}, {485, 360}, {320, 485}}, {"123", "231", "312", "123"}},
        {kWords,
         11,
         {{320, 485}, {160, 360}, {485, 360}, {320, 225}},
         {"4123", "3412", "2341", "1234", "4123"}},
        {kAnimals,
         1,
         {{242, 466}, {435, 465}, {449, 292}, {296, 226}, {150, 324}},
         {"51234", "45123", "34512", "23451", "12345", "51234"}},
        {kWords,
         24,
         {{365, 484}, {493, 396}, {437, 244}, {292, 202}, {168, 302}, {218, 454}},
         {"612345", "561234", "456123", "345612", "234561", "123456", "612345"}},
        {kAnimals,
         4,
         {{335, 483}, {465, 427}, {481, 293}, {353, 223}, {221, 245}, {157, 345}, {215, 457}},
         {"7123456", "6712345", "5671234", "4567123", "3456712", "2345671", "1234567", "7123456"}},
    };
    Game game;
    for (const auto& [category, level, slots, arrangements] : cases) {
        game.Open(category, level);
        for (const std::string& arrangement : arrangements) {
            game.Shuffle();
            std::string seen;
            for (const Vec2 centre : game.Centres("BT1")) {
                // A tile that is in none of the slots yields the end, hence a digit one above the
                // number of slots, which fails the comparison below.
                const auto slot = std::ranges::find_if(slots, testing::Matches(Near(centre)));
                seen += std::to_string(slot - slots.begin() + 1);
            }
            EXPECT_EQ(seen, arrangement);
        }
    }
}

TEST(Shuffle, LocksTouchWhileTheTilesFlyThroughTheHub) {
    Game game;
    game.Open(kWords);
    game.Tap(kShuffleButton);
    game.Wait(0.5s);
    // Halfway through the one-second flight all tiles meet at the shuffle button's centre.
    EXPECT_THAT(game.Centres("BT1"), Each(Near({320, 360})));
    game.Wait(0.5s - kFrame);
    EXPECT_FALSE(game.TakesTouch());
    game.Wait(kFrame);
    EXPECT_TRUE(game.TakesTouch());
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3"));
}

TEST(Themes, GoRoundAndStayForTheNextPlayArea) {
    Game game;
    game.Open(kWords);
    // The themes follow in the order 1, 2, 4, 5, 6, 3, and the seventh tap comes back to 1.
    for (const std::string number : {"1", "2", "4", "5", "6", "3", "1"}) {
        game.Tap(kThemeButton);
        game.Wait(0.5s);
        EXPECT_TRUE(game.Sees("BG_" + number));
        EXPECT_EQ(game.Images("Box_" + number).size(), 6U);
    }
    game.Open(kFruits);
    EXPECT_TRUE(game.Sees("BG_1"));
    EXPECT_EQ(game.Images("Box_1").size(), 10U);
}

TEST(Help, OpensByItselfOnlyOnTheVeryFirstPlay) {
    Game game(kDesignSize, "");
    game.Open(kAnimals);
    // The flag is stored as the help opens, not when it is closed.
    EXPECT_THAT(game.storage.text, testing::HasSubstr("IsOpenHelp=1\n"));
    EXPECT_FALSE(game.Sees(kHelpButton));
    game.Wait(0.3s);
    EXPECT_NEAR(game.ScaleOf(kCloseButton), 0.85, 0.001);
    // The first look is 0.3 s in and the frames last 0.7 s, so each look falls well inside a
    // frame; the ninth shows that the animation loops.
    for (const std::string frame : {"1", "2", "3", "4", "5", "6", "7", "8", "1"}) {
        EXPECT_TRUE(game.Sees("Simulator1_" + frame));
        game.Wait(0.7s);
    }

    game.Tap(kCloseButton);
    game.Wait(0.5s);
    EXPECT_FALSE(game.Sees(kHelp) || game.Sees(kBackdrop) || game.Sees(kCloseButton));
    EXPECT_TRUE(game.director.IsIdle());

    game.Tap(kHelpButton);
    game.Wait(0.3s);
    // Opened again, the animation starts from its first frame rather than where it was closed.
    EXPECT_TRUE(game.Sees("Simulator1_1"));
    EXPECT_NEAR(game.ScaleOf(kCloseButton), 1, 0.001);
    game.Tap(kCloseButton);
    game.Wait(0.5s);

    game.Open(kWords);
    EXPECT_FALSE(game.Sees(kHelp));
}

TEST(Help, AnswersNothingButItsCloseButton) {
    Game game;
    game.Open(kWords);
    game.Tap(kHelpButton);
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3"));

    game.Spell("HOW");
    game.Tap(kHintButton);
    game.Tap(kThemeButton);
    game.Tap(kShuffleButton);
    game.Tap(Vec2{577, 1080});  // The message panel's hidden close button.
    game.Wait(1s);
    // The check above already took the help button's own sound, so nothing here means that none of
    // these taps was heard.
    EXPECT_THAT(game.Sounds(), IsEmpty());
    EXPECT_EQ(game.Boxes(), "......");
    EXPECT_EQ(game.Find(kBackdrop).color.a, 255);

    game.Tap(kCloseButton);
    EXPECT_FALSE(game.Sees(kHelp));
}

// No tap leads to the hint alert or the menu, so these tests call for them.
class OutOfReach : public testing::Test {
protected:
    OutOfReach() { game.Open(kWords); }

    // The cast to a reference throws if another layer is running, so a level must be open first,
    // as the constructor sees to.
    PlayArea& Area() const { return dynamic_cast<PlayArea&>(game.director.RunningLayer()); }

    void OpenAlert() {
        Area().HintCallAlert();
        // The alert takes 0.7 s to open and keeps touch locked until its last frame.
        game.Wait(0.7s - kFrame);
        EXPECT_FALSE(game.TakesTouch());
        game.Wait(kFrame);
    }

    void ChooseInAlert(std::string_view button) {
        OpenAlert();
        game.Tap(button);
        game.Wait(0.5s);
        EXPECT_FALSE(game.Sees("Alert") || game.Sees(kBackdrop));
    }

    void OpenMenu() {
        game.Tap("bt_Setting");
        game.Wait(1.2s);
    }

    std::vector<Vec2> MenuButtons() const { return game.Centres("bt_"); }

    Game game{kDesignSize, "Coin=7\nIsOpenHelp=1\n"};
};

// The coins go from 7 to 2, and then to 0 instead of -3: the second hint is sold for the 2 that
// are left. The video button neither costs nor reveals anything.
TEST_F(OutOfReach, TheAlertSellsAHintForFiveCoinsOrWhatIsLeft) {
    ChooseInAlert("video_Ads");
    EXPECT_EQ(game.Boxes(), "......");
    EXPECT_EQ(game.Coins(), 7);
    ChooseInAlert("coin_Img");
    EXPECT_EQ(game.Coins(), 2);
    ChooseInAlert("coin_Img");
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.Boxes(), "HO....");
}

TEST_F(OutOfReach, ABoughtHintForfeitsTheRewardUnlessANewWordFollows) {
    ChooseInAlert("coin_Img");
    // With the bought letter these five reveal all six, yet the coins stay at 7 - 5 = 2.
    game.Hint(5);
    EXPECT_THAT(game.Sounds(), testing::Contains("cheer_star.mp3"));
    EXPECT_EQ(game.Coins(), 2);

    game.Open(kWords);
    ChooseInAlert("coin_Img");
    game.Hint(2);
    // Three letters were revealed by hints, but WHO is new and completes the level, so the 5 coins
    // are paid on top of the 0 left.
    game.Spell("WHO");
    game.Wait(0.5s);
    EXPECT_EQ(game.Coins(), 5);
}

TEST_F(OutOfReach, TheMenuSlidesOutAndInAndItsButtonsWork) {
    const auto stop = [](float y) { return Near({60, y}); };
    EXPECT_THAT(MenuButtons(), ElementsAre(stop(1075)));
    Area().MenuAnimation();
    game.Wait(1.2s - kFrame);
    EXPECT_FALSE(game.TakesTouch());
    game.Wait(kFrame);
    EXPECT_THAT(MenuButtons(), ElementsAre(stop(985), stop(895), stop(805), stop(715), stop(1075)));

    game.Tap("bt_like");
    game.Wait(0.9s);
    // Part way in, the two outermost buttons have slid back to 895, onto the second; 0.6 s later
    // all are behind the settings button at 1075.
    EXPECT_THAT(MenuButtons(), ElementsAre(stop(985), stop(895), stop(895), stop(895), stop(1075)));
    game.Wait(0.6s - kFrame);
    EXPECT_FALSE(game.TakesTouch());
    game.Wait(kFrame);
    EXPECT_THAT(MenuButtons(), Each(stop(1075)));

    OpenMenu();
    game.Tap("bt_Shesr");
    game.Wait(1.5s);
    EXPECT_THAT(game.Requests(), ElementsAre("RateGame", "Share"));

    for (const bool soundOn : {false, true}) {
        // Choosing a button closes the menu, so each round has to open it again.
        OpenMenu();
        game.Tap("bt_music");
        game.Wait(1.5s);
        EXPECT_EQ(game.audio.IsMusicPlaying(), soundOn);
        EXPECT_EQ(game.director.settings.GetBool(kSoundOnKey), soundOn);
        EXPECT_TRUE(game.Sees(soundOn ? "bt_music_on" : "bt_music_off"));
    }
}

}  // namespace
}  // namespace lexipond
