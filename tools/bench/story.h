#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/director.h"
#include "tools/headless/player.h"

namespace lexipond {

// The moments where a player first looks, in the order in which the story plays them.
enum class Moment : std::uint8_t {
    kLaunchToMenu,
    kMenuToCategories,
    kTileToBoard,
    kHelp,
    kWord,
    kCompletion,
    kNextBoard,
    kThemes,
    kShuffles,
};

struct MomentName {
    std::string_view text;
    std::string_view key;  // For a benchmark's counter.
};

inline constexpr std::array<MomentName, 9> kMomentNames{{
    {"launch to menu", "menu"},
    {"menu to categories", "categories"},
    {"tile to board, help", "board"},
    {"6.5 s of help", "help"},
    {"a word, revealed", "word"},
    {"completion", "completion"},
    {"praise, next board", "next_board"},
    {"six theme taps", "themes"},
    {"six shuffles", "shuffles"},
}};

constexpr const MomentName& NameOf(Moment moment) {
    return kMomentNames.at(static_cast<std::size_t>(moment));
}

// A game played from its launch, by someone who has never played it, frame by frame. Those that
// derive from it decide what a frame is, and what they watch of it.
class Story {
public:
    Story(Director& director, Player& player) : director(director), player(player) {}
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;
    virtual ~Story() = default;

    void Play();

protected:
    // Advances the game by one frame interval.
    virtual void Frame() = 0;

    Moment Now() const { return now; }
    bool ShowsNewScreen() const { return &director.RunningLayer() != layerBefore; }

    // The time that touches took since the last frame. A real loop takes them as part of a frame.
    double TakeTouchSeconds() { return std::exchange(touchSeconds, 0); }

    Director& director;

private:
    void Tap(std::string_view image);
    void Spell(std::string_view word);

    void NextFrame();
    template <class Done>
    void FramesUntil(Done done);
    void Frames(Duration time);
    void FramesUntilNewScreen();
    void FramesUntilIdle();

    Player& player;
    Moment now = Moment::kLaunchToMenu;
    const Layer* layerBefore = nullptr;
    double touchSeconds = 0;
};

}  // namespace lexipond
