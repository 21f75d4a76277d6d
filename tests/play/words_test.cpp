// Level 1 of the general words: W on top, O to the left, H to the right; HOW and WHO.
#include "tests/support/game.h"

namespace lexipond {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test starts on this level with both words hidden. Boxes() reads "......" then: HOW fills
// the first three places and WHO the last three, whichever is found first, and a dot stands for a
// hidden letter.
class Words : public testing::Test {
protected:
    Words() { game.Open(kWords); }

    Game game;
};

TEST_F(Words, ThePathRunsFromTileToTileAndOnToTheFinger) {
    // W's centre is at (320, 485). A finger 35 to the side of it does not join the tile, but one
    // 34 off on both axes does, though that is 48 away in a straight line: the reach is a square,
    // not a circle.
    game.Finger(TouchPhase::kBegan, {320 + 35, 485});
    game.Finger(TouchPhase::kMoved, {320 + 35, 485});
    EXPECT_EQ(game.TracedWord(), "");
    game.Finger(TouchPhase::kMoved, {320 + 34, 485 - 34});
    game.Finger(TouchPhase::kMoved, {470, 350});
    game.Finger(TouchPhase::kMoved, {400, 200});
    EXPECT_EQ(game.TracedWord(), "WH");
    // The lines run between the centres of the joined tiles, not through the points where the
    // finger touched them; just the last one ends at the finger.
    EXPECT_THAT(game.All<DrawnSegment>(),
                ElementsAre(DrawnSegment{{320, 485}, {485, 360}, 5, kWhite},
                            DrawnSegment{{485, 360}, {400, 200}, 5, kWhite}));

    // A used tile attracts the band, but does not join again.
    game.Finger(TouchPhase::kMoved, {310, 480});
    EXPECT_EQ(game.TracedWord(), "WH");
    // The finger is at (310, 480), but the band's end snaps to the tile's centre.
    EXPECT_EQ(game.All<DrawnSegment>().back().to, (Vec2{320, 485}));
}

// A quick finger is first reported well away from where it came down, and the tile there is the
// trace's first all the same. A tap still joins nothing.
TEST_F(Words, TheTileWhereTheFingerCameDownJoinsOnItsFirstMove) {
    constexpr Vec2 kH{485, 360};
    game.Finger(TouchPhase::kBegan, kH);
    EXPECT_EQ(game.TracedWord(), "");
    // This point is 35 from the centre, just out of reach, so the H can come only from where the
    // finger went down.
    game.Finger(TouchPhase::kMoved, kH - Vec2{35, 0});
    EXPECT_EQ(game.TracedWord(), "H");
    game.Finger(TouchPhase::kMoved, {160, 360});
    game.Finger(TouchPhase::kMoved, {320, 485});
    game.Finger(TouchPhase::kEnded, {320, 485});
    game.Wait(3s);
    EXPECT_EQ(game.Boxes(), "HOW...");

    game.Tap(kH);
    EXPECT_EQ(game.TracedWord(), "");
    EXPECT_THAT(game.Sounds(), ElementsAre("Try Again.mp3"));
}

TEST_F(Words, ANewWordLocksTouchThenBurstsIntoItsBoxes) {
    game.Spell("WHO");
    EXPECT_THAT(game.PathColors(), ElementsAre(kGreen, kGreen, kGreen));
    // A new word's timeline: the letters burst at 0.5 s, the trace is cleared and touch unlocked
    // at 1 s, and the boxes' pop is over by the last look at 2.5 s. Each step is checked one frame
    // early and then on time.
    game.Wait(0.5s - kFrame);
    EXPECT_EQ(game.Boxes(), "......");
    EXPECT_EQ(game.Bursts(), 0U);

    game.Wait(kFrame);
    EXPECT_EQ(game.Boxes(), "...WHO");
    EXPECT_EQ(game.Bursts(), 3U);
    game.Wait(0.25s);
    EXPECT_NEAR(game.ScaleOf("Box_", 3), 0.48, 0.001);

    game.Wait(0.25s - kFrame);
    EXPECT_EQ(game.TracedWord(), "WHO");
    EXPECT_FALSE(game.TakesTouch());
    game.Wait(kFrame);
    EXPECT_EQ(game.TracedWord(), "");
    EXPECT_THAT(game.PathColors(), IsEmpty());
    EXPECT_TRUE(game.TakesTouch());

    game.Wait(1.5s);
    EXPECT_EQ(game.ScaleOf("Box_", 3), 1);
    EXPECT_TRUE(game.director.IsIdle());
    EXPECT_THAT(game.Sounds(), IsEmpty());
    EXPECT_EQ(game.Coins(), 0);
}

TEST_F(Words, AWordFoundAgainOnlyTurnsGreenForASecond) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Spell("HOW");
    // Unlike a new or a wrong word, a repeated one does not lock touch, so the player can go on
    // while it is still green.
    EXPECT_TRUE(game.TakesTouch());
    game.Wait(1s - kFrame);
    EXPECT_THAT(game.PathColors(), ElementsAre(kGreen, kGreen, kGreen));
    EXPECT_EQ(game.Bursts(), 0U);
    game.Wait(kFrame);
    EXPECT_EQ(game.TracedWord(), "");
    EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST_F(Words, AnythingElseIsWrongAndLocksTouchForHalfASecond) {
    for (const std::string_view traced : {"HO", "OWH", ""}) {
        // No trace can be spelled without letters, so a tap on a tile stands for the empty one; it
        // counts as wrong too.
        traced.empty() ? game.Tap("BT1") : game.Spell(traced);
        EXPECT_THAT(game.Sounds(), ElementsAre("Try Again.mp3")) << traced;
        game.Wait(0.5s - kFrame);
        // This falls in the last locked frame. Were it heard, its PlayButton.mp3 would spoil the
        // next round's sound check.
        game.Tap(kHintButton);
        EXPECT_EQ(game.TracedWord(), traced);
        EXPECT_THAT(game.PathColors(), Each(kWhite));
        game.Wait(kFrame);
        EXPECT_EQ(game.TracedWord(), "");
        EXPECT_TRUE(game.TakesTouch());
    }
    EXPECT_EQ(game.Boxes(), "......");
}

// The number of green paths belongs to the word and does not follow from its length: HAND colours
// three of its four, AND none of its three.
TEST_F(Words, EachWordHasItsOwnNumberOfGreenPaths) {
    game.Open(kWords, 15);  // H A N D
    game.Spell("HAND");
    EXPECT_THAT(game.PathColors(), ElementsAre(kGreen, kGreen, kGreen, kWhite));
    game.Wait(1s);
    game.Spell("AND");
    EXPECT_THAT(game.PathColors(), ElementsAre(kWhite, kWhite, kWhite));
}

TEST_F(Words, TheLastWordPaysThenPraisesThenOpensTheNextLevel) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Spell("WHO");
    // The level's end runs on from the lift of the finger: coins at 0.5 s, backdrop at 2 s, next
    // level at 5 s. The reward is in the storage before the praise begins.
    game.Wait(0.5s - kFrame);
    EXPECT_EQ(game.Coins(), 0);
    game.Wait(kFrame);
    EXPECT_THAT(game.storage.text, testing::HasSubstr("Coin=5\n"));
    EXPECT_THAT(game.Sounds(), ElementsAre("cheer_star.mp3"));

    game.Wait(1.5s - kFrame);
    EXPECT_FALSE(game.Sees(kBackdrop));
    game.Wait(kFrame);
    EXPECT_EQ(game.Find(kBackdrop).color.a, 160);
    EXPECT_FALSE(game.TakesTouch());
    game.Wait(0.25s);
    EXPECT_NEAR(game.ScaleOf(kPraise), 0.5, 0.001);

    game.Wait(2.75s - kFrame);
    EXPECT_THAT(game.Requests(), IsEmpty());
    game.Wait(kFrame);
    EXPECT_THAT(game.Requests(), ElementsAre("BannerShow_Footer"));
    EXPECT_THAT(game.storage.text, testing::HasSubstr("Level_Index=1\n"));
    EXPECT_EQ(game.Boxes(), ".....") << "the next level shows in the frame that builds it";
    EXPECT_EQ(game.Coins(), 5);
}

TEST_F(Words, ThePraiseIsExpectedAsSoonAsTheLevelIsComplete) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Spell("WHO");
    game.Wait(1s - kFrame);
    // Drops whatever was asked for earlier, so that the list read one frame later holds only what
    // the reset at 1 s asked for. The praise shows at 2 s, which gives its picture a second to
    // load.
    Take(game.view.prefetched);
    game.Wait(kFrame);
    const std::vector<std::string> expected = Take(game.view.prefetched);
    game.Wait(1s + kFrame);
    EXPECT_THAT(expected, ElementsAre(game.Find(kPraise).picture->file));
}

TEST_F(Words, AHintIsFreeAndRevealsTheFirstHiddenLetter) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Tap(kHintButton);
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3", "Try Again.mp3"));
    game.Wait(0.5s - kFrame);
    EXPECT_EQ(game.Boxes(), "HOW...");
    game.Wait(kFrame);
    EXPECT_EQ(game.Boxes(), "HOWW..");
    EXPECT_EQ(game.Bursts(), 1U);
    game.Hint();
    game.Wait(3s);

    // The last letter pays with its burst, and is praised three seconds after the tap.
    game.Hint();
    EXPECT_EQ(game.Coins(), 5);
    // Hint() has already run the half second up to the burst, so these 2.5 s make up the three.
    game.Wait(2.5s - kFrame);
    EXPECT_FALSE(game.Sees(kPraise));
    game.Wait(kFrame);
    EXPECT_TRUE(game.Sees(kPraise));
}

TEST_F(Words, AHintWithNothingLeftCompletesTheLevelAtOnce) {
    game.Spell("HOW");
    game.Wait(1s);
    game.Hint(2);
    game.Wait(3s);
    // The first of these reveals the last letter and the second finds nothing left. The praise is
    // there 0.5 s later instead of after the usual three seconds.
    game.Hint(2);
    game.Wait(0.5s);
    EXPECT_TRUE(game.Sees(kPraise));
}

TEST_F(Words, AWordIsNewUnlessHintsHaveRevealedAllOfIt) {
    // Four hints reveal HOW and the W of WHO. HOW then counts as found and bursts nothing, while
    // WHO is still new and bursts all three letters, the one already showing included.
    game.Hint(4);
    game.Wait(3s);
    game.Spell("HOW");
    game.Wait(1s);
    EXPECT_EQ(game.Bursts(), 0U);
    game.Spell("WHO");
    game.Wait(0.5s);
    EXPECT_EQ(game.Bursts(), 3U);
}

TEST_F(Words, TheBoxPopEndsAtFullSizeAndTheLetterPopLeavesItsBoxAlone) {
    game.Open(kWords, 31);
    game.Spell("FACT");
    EXPECT_FLOAT_EQ(game.FontSizeOf("FACT"), 70 * 0.8F);
    // In this category the box itself pops, and ends at 1 even on a level whose other boxes stay
    // at 0.8.
    game.Wait(1.1s);
    EXPECT_NEAR(game.ScaleOf("Box_", 3), 1, 0.001);
    EXPECT_NEAR(game.ScaleOf("Box_", 4), 0.8, 0.001);

    game.Open(kAnimals);
    game.Spell("DOG");
    EXPECT_EQ(game.FontSizeOf("DOG"), 60);
    game.Wait(0.75s);
    EXPECT_NEAR(game.ScaleOf("Box_"), 0.85, 0.001);
    // Here the letter pops inside a box that stays at 0.85: a quarter second after the burst its
    // size is 65 * 0.85 * 0.48 = 26.5, and it ends at 55.25.
    EXPECT_NEAR(game.FontSizeOf("D"), 65 * 0.85 * 0.48, 0.01);
    game.Wait(0.35s);
    EXPECT_NEAR(game.FontSizeOf("D"), 65 * 0.85, 0.01);
    EXPECT_EQ(game.Boxes(), "DOG...");
}

// A quick player sets timelines running side by side.

TEST_F(Words, AnEarlierLettersResetDoesNotCostTheReward) {
    game.Spell("HOW");
    game.Wait(1.8s);
    game.Spell("WHO");  // The first word's reset comes before this one's bursts.
    game.Wait(0.5s);
    EXPECT_EQ(game.Coins(), 5);
}

TEST_F(Words, ACompletedLevelPaysOnceAndIsPraisedOnce) {
    for (const bool byHint : {true, false}) {
        game.Open(kWords);
        const std::int32_t coins = game.Coins();
        game.Spell("HOW");
        game.Wait(3s);
        game.Spell("WHO");
        // At 1.2 s the touch lock is over and the praise, due at 2 s, has not begun, so a hint or
        // a repeated word still gets through to a level that is already complete.
        game.Wait(1.2s);
        byHint ? game.Tap(kHintButton) : game.Spell("HOW");
        game.Wait(1.3s);
        // The praise has reached full size by now. Had the extra input started a second one, the
        // scale would drop below 1 in some frame of this stretch.
        for (int frame = 0; frame < 149; ++frame) {
            ASSERT_EQ(game.ScaleOf(kPraise), 1);
            ASSERT_EQ(game.Bursts(), 0U);
            game.Wait(kFrame);
        }
        game.Wait(10s);
        EXPECT_EQ(game.Coins(), coins + 5);
        EXPECT_EQ(Level_Index, 2);
    }
}

TEST_F(Words, ADelayedResetLeavesTheTraceUnderTheFingerAlone) {
    for (const bool afterHint : {true, false}) {
        game.Open(kWords);
        afterHint ? game.Tap(kHintButton) : game.Spell("HOW");
        game.Wait(1.5s);
        game.Trace("WH");
        // The earlier input's delayed reset falls within this second. It must not clear the two
        // joined tiles, since the O spelled next carries the same trace on to WHO.
        game.Wait(1s);
        EXPECT_EQ(game.PathColors().size(), 2U);
        game.Spell("O");
        game.Wait(1s);
        EXPECT_THAT(game.Boxes(), testing::EndsWith("WHO"));
    }
}

// The reset has two effects, and a finger on the tiles holds back just one: the trace stays, but
// the complete level still goes on to its praise.
TEST_F(Words, ADelayedResetStillCompletesTheLevelUnderATrace) {
    game.Hint(6);
    game.Trace("WH");
    game.Wait(2.5s);
    EXPECT_TRUE(game.Sees(kPraise));
}

TEST_F(Words, ATraceRightAfterAWordFoundAgainStartsAfresh) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Spell("HOW");
    // The repeated HOW is still shown in green here. The new finger must drop it first, or the W,
    // already used in it, could not join.
    game.Trace("W");
    EXPECT_EQ(game.TracedWord(), "W");
    EXPECT_THAT(game.PathColors(), ElementsAre(kWhite));
    game.Spell("HO");
    game.Wait(0.5s);
    EXPECT_EQ(game.Boxes(), "HOWWHO");
}

TEST_F(Words, AFingerThatWasAlreadyDownStartsAfreshToo) {
    // With HOW revealed by hints, spelling it below is a repeat and leaves touch unlocked, so the
    // other finger's move is heard.
    game.Hint(3);
    game.Finger(TouchPhase::kBegan, {320, 100}, 1);
    game.Spell("HOW");
    game.Finger(TouchPhase::kMoved, {320, 485}, 1);
    EXPECT_EQ(game.TracedWord(), "W");
}

TEST_F(Words, ATraceWhoseFingerLiftedUnheardIsNotCarriedOn) {
    game.Trace("HO");
    game.Finger(TouchPhase::kBegan, {320, 360}, 1);  // A second finger shuffles.
    game.Finger(TouchPhase::kEnded, {320, 360}, 1);
    // The shuffle has locked touch, so this lift is not heard. The old trace must be gone all the
    // same, or H and O would count as used when WHO is traced.
    game.Lift();
    EXPECT_THAT(game.PathColors(), IsEmpty());
    game.Wait(1s);
    game.Trace("WHO");
    EXPECT_EQ(game.TracedWord(), "WHO");
}

// A finger that came down on a tile while touch was locked, and is still on it when the lock ends,
// traces from there as if it had come down then, through the delayed resets too. One that has left
// its first tile meanwhile may have crossed others unheard: it traces nothing until it lifts, and
// the next finger traces as usual.
TEST_F(Words, AFingerThatCameDownWhileTouchWasLockedTracesOnlyIfItHeldItsTile) {
    struct Case {
        std::string_view category;
        std::int32_t level;
        std::string_view before;  // A wrong word locks touch for 0.5 s, a new one for 1 s.
        std::chrono::duration<double> after;
        std::string_view word;
        std::size_t lettersInTheLock;  // One holds the first tile; two leave it for the second.
    };
    for (const Case& test :
         {Case{kWords, 1, "HOW", 0.5s, "WHO", 1}, Case{kAnimals, 1, "DC", 0.3s, "DOG", 1},
          Case{kColors, 2, "BLUE", 0.7s, "PURPLE", 1}, Case{kAnimals, 1, "DC", 0.3s, "DOG", 2},
          Case{kAnimals, 1, "DOG", 0.7s, "COW", 2}, Case{kColors, 2, "BLUE", 0.7s, "PURPLE", 2}}) {
        const bool held = test.lettersInTheLock == 1;
        SCOPED_TRACE(std::string(test.word) + (held ? " held" : " moved on"));
        game.Open(test.category, test.level);
        game.Spell(test.before);
        game.Wait(test.after);
        // Takes the sounds of the word before, so that the check after the lift hears only this
        // finger.
        game.Sounds();
        ASSERT_FALSE(game.TakesTouch());
        // The word is traced in three parts: in the lock, just after it, and a second later.
        // PURPLE goes as P, U, RPLE when the tile is held, and as PU, R, PLE when it is left.
        game.Trace(test.word.substr(0, test.lettersInTheLock));
        game.Wait(0.7s);
        ASSERT_TRUE(game.TakesTouch());
        game.Trace(test.word.substr(test.lettersInTheLock, 1));
        game.Wait(1s);
        game.Trace(test.word.substr(test.lettersInTheLock + 1));
        EXPECT_EQ(game.TracedWord(), held ? test.word : "");
        game.Lift();
        if (!held) {
            // A finger that was ignored is not judged when it lifts: no wrong-word sound and no
            // new lock.
            EXPECT_THAT(game.Sounds(), IsEmpty());
            EXPECT_TRUE(game.TakesTouch());
            game.Trace(test.word);
            EXPECT_EQ(game.TracedWord(), test.word);
            game.Lift();
        }
        game.Wait(1.5s);
        EXPECT_THAT(game.Boxes(), testing::HasSubstr(std::string(test.word)));
    }
}

// It is the tile that counts: a finger that shakes on it begins when the lock ends, but not one
// that strays off it and back, nor one whose tile a shuffle carries away from under it.
TEST_F(Words, AFingerThatCameDownWhileTouchWasLockedMustStayOnItsTile) {
    struct Case {
        std::string_view name;
        bool shuffle;                 // Else a wrong word locks touch.
        std::vector<Vec2> inTheLock;  // As far from the tile's centre as a part of its size.
        std::string_view traced;
    };
    for (const Case& test :
         {Case{"shakes on its tile", false, {{0.3F, 0.2F}, {-0.3F, -0.2F}, {0.2F, -0.3F}}, "WHO"},
          Case{"strays off and back", false, {{0, 0.3F}, {0, 0.7F}, {0, 0}}, ""},
          Case{"its tile flies off", true, {}, ""}}) {
        SCOPED_TRACE(test.name);
        game.Open(kWords);
        // Looks the tiles up anew on each call, because a shuffle moves them.
        const auto boxOf = [&](char letter) {
            const std::vector<Player::Tile> tiles = game.Tiles();
            return std::ranges::find(tiles, letter, &Player::Tile::letter)->box;
        };
        const Vec2 size = boxOf('W').Size();
        test.shuffle ? game.Tap(kShuffleButton) : game.Spell("HO");
        game.Sounds();
        ASSERT_FALSE(game.TakesTouch());
        game.Trace("W");
        for (const Vec2 part : test.inTheLock) {
            // A part of 0.5 is the edge of the tile's box, so 0.3 stays on it and 0.7 is off it.
            game.Finger(TouchPhase::kMoved, boxOf('W').Centre() + part * size);
        }
        // Long enough for either lock, 0.5 s after a wrong word and 1 s after a shuffle.
        game.Wait(1s);
        ASSERT_TRUE(game.TakesTouch());
        for (const char letter : std::string_view("WHO")) {
            game.Finger(TouchPhase::kMoved, boxOf(letter).Centre());
        }
        EXPECT_EQ(game.TracedWord(), test.traced);
        game.Lift();
        if (test.traced.empty()) {
            EXPECT_THAT(game.Sounds(), IsEmpty());
        }
        game.Wait(1.5s);
    }
}

TEST_F(Words, TheTraceAfterAFoundWordIsWhiteAgain) {
    game.Spell("HOW");
    game.Wait(3s);
    game.Spell("OWH");
    EXPECT_THAT(game.PathColors(), ElementsAre(kWhite, kWhite, kWhite));
}

TEST(Coins, StopAtTheMostThatCanBeStored) {
    // Two below the largest 32-bit value, so the reward of 5 would pass it by 3; the sum stops at
    // the limit instead of wrapping round to a negative number.
    Game game(kDesignSize, "Coin=2147483645\nIsOpenHelp=1\n");
    game.Open(kWords);
    game.Hint(6);
    EXPECT_EQ(game.Coins(), 2147483647);
    EXPECT_THAT(game.All<DrawnText>(), Contains(testing::Field(&DrawnText::text, "2147483647")));
}

}  // namespace
}  // namespace lexipond
