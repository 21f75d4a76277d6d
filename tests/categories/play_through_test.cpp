/*
 * Plays the levels through the Game test driver, using the hand-kept answers in kSolutions. The
 * parameterised tests take one category at a time, play its levels in a row and retry words after
 * shuffles. The others check where the boxes stand, how the global Level_Index moves on as a
 * category is entered, and which praise pictures turn up. Time passes only as the tests tell the
 * driver to wait, so the waits belong to what is checked.
 */
#include <set>
#include <span>

#include "categories/animals.h"
#include "categories/body_parts.h"
#include "categories/colors.h"
#include "categories/fruits.h"
#include "categories/vegetables.h"
#include "categories/vehicles.h"
#include "play/levels/general_words.h"
#include "tests/support/solutions.h"

namespace lexipond {

// GoogleTest finds this by argument-dependent lookup, which is why it stands outside the unnamed
// namespace. It makes a failure name the screen instead of dumping the bytes of the parameter.
void PrintTo(const Solutions& solutions, std::ostream* out) { *out << solutions.screen; }

namespace {

class PlayThrough : public testing::TestWithParam<Solutions> {};

INSTANTIATE_TEST_SUITE_P(, PlayThrough, testing::ValuesIn(kSolutions));

TEST_P(PlayThrough, EveryLevelLeadsToTheNextAndTheLastToTheFirst) {
    const auto& [category, screen, levels] = GetParam();
    Game game({1080, 2400});
    game.Enter(category);

    // One round more than there are levels: with 8 levels, round 8 takes level 8 % 8 = 0 and so
    // shows that the last leads back to the first.
    for (std::size_t played = 0; played <= levels.size(); ++played) {
        const std::string& level = levels[played % levels.size()];
        ASSERT_EQ(game.ScreenName(), screen) << level;
        std::string found;
        // Letters without the spaces between words: "DOG COW" has 7 characters and 2 words, so 7 +
        // 1 - 2 = 6 boxes.
        const std::size_t boxCount = level.size() + 1 - WordsOf(level).size();
        for (const std::string& word : WordsOf(level)) {
            game.Spell(word);
            game.Wait(1.1s);
            found += word;
            // The words fill the boxes in the order of the solution, so after DOG the boxes of
            // "DOG COW" must read "DOG...".
            ASSERT_EQ(game.Boxes(), found + std::string(boxCount - found.size(), '.'));
        }
        game.Wait(2s);
        ASSERT_TRUE(game.Sees(kPraise)) << level;
        // Coins add up over the whole run at 5 a level, so the third level must end with 15.
        ASSERT_EQ(game.Coins(), 5 * static_cast<int>(played + 1));
        game.Wait(2s);
    }
}

TEST_P(PlayThrough, StraightStrokesSpellEveryWordAfterAnyNumberOfShuffles) {
    const auto& [category, screen, levels] = GetParam();
    Game game({1536, 2048});
    for (const std::string& level : levels) {
        for (const std::string& word : WordsOf(level)) {
            // Opening the level anew gives each word a fresh board. The level's number, counted
            // from 1, comes from its address in the table, so the loop must bind by reference: a
            // copy would have an unrelated address.
            game.Open(category, static_cast<std::int32_t>(&level - levels.data()) + 1);
            // Starts with the unshuffled board, so 6 tiles are tried in 7 arrangements, after 0 to
            // 6 shuffles.
            for (std::size_t shuffles = 0; shuffles <= game.Tiles().size(); ++shuffles) {
                game.Spell(word);
                // Checked before time passes, while the stroke's word can still be read. From the
                // second round on the word has been spelled before, and it must still trace.
                ASSERT_EQ(game.TracedWord(), word) << "after " << shuffles << " shuffles";
                game.Wait(2s);
                game.Shuffle();
            }
        }
    }
}

// Each row is typed by hand, and a wrong first box or pitch shows only as a lopsided grid.
TEST(Boxes, StandInOneCentredRowPerWordFromTheTopDown) {
    Game game({1080, 1920});
    for (const auto& [category, screen, levels] : kSolutions) {
        if (category == kWords) {
            continue;  // Its larger levels set words side by side.
        }
        for (const std::string& level : levels) {
            game.Open(category, static_cast<std::int32_t>(&level - levels.data()) + 1);
            // The walk below takes the boxes in drawing order and so also requires them word by
            // word, from left to right.
            const std::vector<DrawnImage> boxes = game.Images("Box_");
            auto box = boxes.begin();
            // The y axis points up, so the first row has to lie below the top edge of the view and
            // later ones below the bottom of the row before.
            float rowAbove = game.view.size.y;
            for (const std::string& word : WordsOf(level)) {
                // Stops the test before the iterator can run past the end when a level has too few
                // boxes.
                ASSERT_GE(boxes.end() - box, std::ssize(word)) << level;
                const Rect first = box->box;
                Rect last = first;
                for (std::size_t letter = 1; letter < word.size(); ++letter) {
                    // Steps before reading, so the loop ends on the word's last box and the step
                    // after it reaches the next word.
                    const Rect next = (++box)->box;
                    EXPECT_EQ(next.Centre().y, first.Centre().y) << word;
                    EXPECT_GT(next.min.x, last.max.x) << word;
                    last = next;
                }
                ++box;
                EXPECT_NEAR((first.min.x + last.max.x) / 2, game.view.size.x / 2, 0.01) << word;
                EXPECT_LT(first.max.y, rowAbove) << word;
                rowAbove = first.min.y;
            }
            // Catches surplus boxes, which the walk by words would otherwise leave unseen.
            EXPECT_EQ(box, boxes.end()) << level;
        }
    }
}

// The level counts come from the tables, as a level may be added to any of them.
constexpr std::int32_t CountOf(std::span<const LevelEntry> levels) {
    return static_cast<std::int32_t>(levels.size());
}

TEST(LevelCounter, IsSharedAndAdvancesOnEveryEntry) {
    struct Case {
        std::int32_t before;
        std::string_view category;
        std::int32_t after;
        std::string tiles;
    };
    // The counter is raised first and then picks the level: 5 on entering animals opens level 6.
    // Past the category's last level it goes to 1, also when a longer category left it far beyond,
    // as with 30 for animals.
    const std::vector<Case> cases{
        {0, kWords, 1, "WOH"},
        {3, kWords, 4, "ADD"},
        {49, kWords, 50, "KISN"},
        {CountOf(kGeneralWordsLevels), kWords, 1, "WOH"},
        {5, kAnimals, 6, "CRABITB"},
        {7, kAnimals, 8, "DERSHPE"},
        {CountOf(kAnimalLevels), kAnimals, 1, "DOGCW"},
        {30, kAnimals, 1, "DOGCW"},
        {8, kBodyParts, 9, "MOUTHB"},
        {CountOf(kBodyPartLevels), kBodyParts, 1, "HAIREYE"},
        {2, kColors, 3, "ORANGEY"},
        {CountOf(kColorLevels), kColors, 1, "REDGNE"},
        {2, kFruits, 3, "OMREAGN"},
        {CountOf(kFruitLevels), kFruits, 1, "APEGRS"},
        {2, kVegetables, 3, "TOPAMTO"},
        {CountOf(kVegetableLevels), kVegetables, 1, "PEABN"},
        {3, kVehicles, 4, "BUSHIP"},
        {CountOf(kVehicleLevels), kVehicles, 1, "CRANEV"},
    };
    Game game;
    for (const auto& [before, category, after, tiles] : cases) {
        // Level_Index is a global that entering changes, so each case sets it and does not depend
        // on the one before.
        Level_Index = before;
        game.Enter(category);
        std::string seen;
        for (const Player::Tile& tile : game.Tiles()) {
            seen += tile.letter;
        }
        EXPECT_EQ(seen, tiles);
        EXPECT_EQ(Level_Index, after) << tiles;
    }
}

TEST(Praise, AllNineWordsComeUp) {
    Game game;
    game.Open(kColors);
    std::set<std::string> seen;
    for (int level = 0; level < 60; ++level) {
        // Levels differ in how many hints they take, so hints are given until the praise shows.
        while (!game.Sees(kPraise)) {
            game.Hint();
        }
        seen.insert(game.Find(kPraise).picture->file);
        // Lets the praise go away. If it were still on screen, the next round would skip its hints
        // and note the same picture again.
        game.Wait(3.1s);
    }
    EXPECT_EQ(seen.size(), 9U);
}

}  // namespace
}  // namespace lexipond
