#include "tools/bench/story.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "categories/animals.h"
#include "tools/bench/measure.h"

namespace lexipond {
namespace {

// The first level of the category on this tile, which a new player opens.
constexpr std::string_view kTile = "Level_Animals";
constexpr std::span<const AnswerWord> kWords{kAnimalLevels.front().answerWords.begin(),
                                             kAnimalLevels.front().answerWords.size()};

// Far longer than any moment, so that a moment that never ends is a fault and not a hang.
constexpr Duration kLongestMoment = 30s;

}  // namespace

void Story::Play() {
    now = Moment::kLaunchToMenu;
    FramesUntilNewScreen();
    Frames(500ms);  // The menu's buttons slide in.

    now = Moment::kMenuToCategories;
    Tap("New_Play_BT");
    FramesUntilNewScreen();
    Frames(500ms);  // A player looks at the tiles before choosing one.

    now = Moment::kTileToBoard;
    Tap(kTile);
    FramesUntilNewScreen();

    now = Moment::kHelp;
    Frames(6500ms);

    now = Moment::kWord;
    Tap("BT_Close");
    FramesUntilIdle();  // A tap ends as a trace of no word, which holds touches for a moment.
    Spell(kWords.front().text);
    FramesUntilIdle();

    now = Moment::kCompletion;
    for (const AnswerWord& word : kWords.subspan(1).first(kWords.size() - 2)) {
        Spell(word.text);
        FramesUntilIdle();
    }
    Spell(kWords.back().text);
    FramesUntil([this] { return player.Sees("Text_"); });

    now = Moment::kNextBoard;
    FramesUntilNewScreen();
    Frames(500ms);  // A player looks at the new letters before touching a button.

    now = Moment::kThemes;
    for (int tap = 0; tap < 6; ++tap) {
        Tap("BT_Thenes");
        FramesUntilIdle();
    }

    now = Moment::kShuffles;
    for (int tap = 0; tap < 6; ++tap) {
        Tap("BT_Replay");
        FramesUntilIdle();
    }
}

void Story::Tap(std::string_view image) {
    const Stopwatch stopwatch;
    player.Tap(image);
    touchSeconds += stopwatch.Seconds();
}

void Story::Spell(std::string_view word) {
    const Stopwatch stopwatch;
    player.Spell(word);
    touchSeconds += stopwatch.Seconds();
}

void Story::NextFrame() {
    layerBefore = &director.RunningLayer();
    Frame();
}

// Runs at least one frame.
template <class Done>
void Story::FramesUntil(Done done) {
    Duration played{};
    do {
        if (played > kLongestMoment) {
            throw std::runtime_error("the moment \"" + std::string(NameOf(now).text) +
                                     "\" never ends");
        }
        NextFrame();
        played += director.FrameInterval();
    } while (!done());
}

void Story::Frames(Duration time) {
    const std::int64_t frames = time / director.FrameInterval();
    std::int64_t played = 0;
    FramesUntil([&] { return ++played >= frames; });
}

void Story::FramesUntilNewScreen() {
    FramesUntil([this] { return ShowsNewScreen(); });
}

void Story::FramesUntilIdle() {
    FramesUntil([this] { return director.IsIdle(); });
}

}  // namespace lexipond
