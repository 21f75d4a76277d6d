// A seeded random player. LEXIPOND_ABUSE_EVENTS sets how long it plays at each window size.
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "play/wheel_layout.h"
#include "tests/support/solutions.h"

namespace lexipond {
namespace {

// Without the variable, 3000 events; text that is not a number makes std::stol throw.
long EventsToPlay() {
    const char* const asked = std::getenv("LEXIPOND_ABUSE_EVENTS");
    return asked != nullptr ? std::stol(asked) : 3000;
}

class RandomPlayer : public testing::TestWithParam<Vec2> {
protected:
    // `bound` must not be 0, so lists that are drawn from must not be empty.
    std::size_t Below(std::size_t bound) { return random() % bound; }

    Vec2 Anywhere() {
        std::uniform_real_distribution<float> share(0, 1);
        // The braces fix the order of the two draws, x before y, which keeps a run repeatable.
        return GetParam() * Vec2{share(random), share(random)};
    }

    // Mostly on something, which may be a tile or any button.
    Vec2 Somewhere() {
        const std::vector<DrawnImage> images = game.Images();
        const DrawnImage& image = images[Below(images.size())];
        // Three of four picks of the back button go elsewhere, so that the player does not keep
        // leaving the boards. Of the rest, one in five goes anywhere too, which leaves 1/4 * 4/5 =
        // 1/5 of such picks on the button.
        const bool leaves = image.picture->file.starts_with(kBackButton) && Below(4) != 0;
        return leaves || Below(5) == 0 ? Anywhere() : image.box.Centre();
    }

    // Null on a screen that has no solutions, such as the main menu; callers use this to tell
    // whether a board is showing.
    const Solutions* CurrentCategory() const {
        const auto found = std::ranges::find(kSolutions, game.ScreenName(), &Solutions::screen);
        return found != kSolutions.end() ? &*found : nullptr;
    }

    void Act() {
        const auto finger = static_cast<std::int64_t>(Below(2));
        // Of twelve draws, two trace an answer, two tap, four send a lone touch phase, one visits
        // the background and three only let up to 899 ms pass. The lone phases are independent of
        // each other, so a finger may move or lift without having gone down.
        switch (Below(12)) {
            case 0:
            case 1:
                TraceAnAnswer();
                break;
            case 2:
            case 3:
                // While the help is open, half of the taps aim at its close button, or it would
                // cover the board for long stretches.
                game.Tap(game.Sees(kHelp) && Below(2) == 0 ? game.Find(kCloseButton).box.Centre()
                                                           : Somewhere());
                break;
            case 4:
                game.Finger(TouchPhase::kBegan, Somewhere(), finger);
                break;
            case 5:
            case 6:
                game.Finger(TouchPhase::kMoved, Somewhere(), finger);
                break;
            case 7:
                game.Finger(TouchPhase::kEnded, Anywhere(), finger);
                break;
            case 8:
                VisitTheBackground();
                break;
            default:
                Frame(std::chrono::milliseconds(Below(900)));
                break;
        }
        Frame(std::chrono::microseconds(Below(40'000)));
    }

    // Tile to tile in single moves, with frames between them in which anything may fall due.
    void TraceAnAnswer() {
        const Solutions* category = CurrentCategory();
        if (category == nullptr) {
            return;
        }
        // Level_Index counts from 1, the list of levels from 0.
        const auto words = WordsOf(category->levels.at(static_cast<std::size_t>(Level_Index - 1)));
        const std::string_view word = words[Below(words.size())];
        std::vector<Player::Tile> tiles = game.Tiles();
        // Down on the first letter, which joins with the first move.
        game.Finger(TouchPhase::kBegan,
                    std::ranges::find(tiles, word.front(), &Player::Tile::letter)->box.Centre());
        for (const char letter : word) {
            const auto tile = std::ranges::find(tiles, letter, &Player::Tile::letter);
            ASSERT_NE(tile, tiles.end());
            game.Finger(TouchPhase::kMoved, tile->box.Centre());
            // A used tile leaves the list, so that a doubled letter leads to a second tile: the
            // two Gs of "EGG" need two.
            tiles.erase(tile);
            Frame(std::chrono::milliseconds(Below(120)));
        }
        game.Finger(TouchPhase::kEnded, Anywhere());
    }

    void VisitTheBackground() {
        game.director.CancelTouches();
        Application::Installed()->EnterBackground();
        Frame(std::chrono::seconds(Below(100)));
        Application::Installed()->EnterForeground();
    }

    // Runs a frame, and keeps the books: a level pays at most once, and a praised one has paid.
    void Frame(Duration time) {
        game.director.Advance(time);
        // Counted from the balance at the start of the screen, so a second payment for the same
        // level would show as 10.
        const std::int32_t paid = game.Coins() - coinsAtStart;
        ASSERT_THAT(paid, testing::AnyOf(0, 5));
        if (game.Sees(kPraise)) {
            ASSERT_EQ(paid, 5);
            // std::exchange returns the old flag, so a praise that stays up for many frames counts
            // once.
            levelsPraised += std::exchange(praised, true) ? 0 : 1;
        }
        // Only a new screen talks to the host about its banner.
        if (std::ranges::any_of(game.Requests(),
                                [](const auto& name) { return name.starts_with("Banner"); })) {
            // The new balance becomes the base only after the checks above, so a payment in the
            // last frame of the old screen is still checked.
            coinsAtStart = game.Coins();
            praised = false;
            game.director.Advance(0s);
        }
    }

    void LeaveAloneAndCheck() {
        game.director.CancelTouches();
        // Long enough for anything to settle, in slow frames that still count in full.
        for (int frame = 0; frame < 150; ++frame) {
            Frame(50ms);
        }
        ASSERT_TRUE(game.TakesTouch());
        // The checks below need a board with no help over it; the other screens have passed once
        // they take touches.
        if (CurrentCategory() == nullptr || game.Sees(kHelp)) {
            return;
        }
        // With no action left to run, the tile positions read below are final.
        ASSERT_TRUE(game.director.IsIdle());

        const auto& screen = dynamic_cast<const Screen&>(game.director.RunningLayer());
        const std::vector<Player::Tile> tiles = game.Tiles();
        const WheelLayout layout = WheelLayoutFor(tiles.size());
        std::string letters;
        for (const auto& [letter, box] : tiles) {
            const auto isHere = [&, at = box.Centre()](Vec2 slot) {
                return Length(screen.GetPositionMinDisplay(slot) - at) < 0.05F;
            };
            // Both rings count, as they can differ: on a wheel of seven, tile 3 starts at {375,
            // 223}, but the slot of that number is {353, 223}.
            ASSERT_TRUE(std::ranges::any_of(layout.start, isHere) ||
                        std::ranges::any_of(layout.slots, isHere));
            // One at a time, so each has a place of its own with its hit area under it.
            if (letters.empty()) {
                // One trace runs over all the tiles: the finger goes down on the first only, and
                // each move must then add exactly one letter.
                game.Finger(TouchPhase::kBegan, box.Centre());
            }
            game.Finger(TouchPhase::kMoved, box.Centre());
            letters += letter;
            ASSERT_EQ(game.TracedWord(), letters);
        }
        game.Finger(TouchPhase::kEnded, {});
    }

    Game game{GetParam(), ""};
    // The seed comes from the window size, so each size replays its own sequence: 1536 by 2048
    // would give 3584.
    std::mt19937 random{static_cast<unsigned>(GetParam().x + GetParam().y)};
    std::int32_t coinsAtStart = 0;
    bool praised = false;
    long levelsPraised = 0;
};

INSTANTIATE_TEST_SUITE_P(, RandomPlayer, testing::ValuesIn(kWindowSizes));

TEST_P(RandomPlayer, NeverBreaksTheGame) {
    const long events = EventsToPlay();
    std::set<std::string> screens;
    // A failed ASSERT leaves only the helper it stands in, so the loop has to look for failures
    // itself.
    for (long event = 1; event <= events && !HasFailure(); ++event) {
        SCOPED_TRACE(event);
        Act();
        screens.insert(game.ScreenName());
        // About one event in a hundred, or some 30 times in a run of 3000.
        if (Below(100) == 0) {
            LeaveAloneAndCheck();
        }
    }
    std::cout << events << " events on " << screens.size() << " screens, " << levelsPraised
              << " levels praised\n";
    // A run that never completed a level would pass the other checks without having tested the
    // payment.
    EXPECT_GT(levelsPraised, 0);
}

}  // namespace
}  // namespace lexipond
