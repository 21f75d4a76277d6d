#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/duration.h"
#include "engine/geometry.h"
#include "tools/bench/measure.h"
#include "tools/bench/story.h"

// Where a player first looks: every frame of the story in the real window beside its floor, and
// the first frame of each new screen beside the time that decoding its pictures takes.
namespace lexipond {

struct StoryFrame {
    Moment moment = Moment::kLaunchToMenu;
    bool drawn = false;       // A frame that looks as the last did is not drawn again.
    bool newScreen = false;   // The first frame of a screen.
    double touchSeconds = 0;  // Taken by the touches since the frame before.
    double gameSeconds = 0;   // Advance, compose, draw and present, with the drawing finished.
    double floorSeconds = 0;  // Of a drawn frame: one full-window image, drawn right after it.
};

// Plays the story in a window of `size`, with settings that have never been stored, on a disk
// whose every sync of them takes `slowerSyncs` more.
std::vector<StoryFrame> TimeStory(Vec2 size, Duration slowerSyncs);

struct Decoding {
    Moment moment = Moment::kLaunchToMenu;
    double seconds = 0;
    std::int32_t pictures = 0;
};

// For each new screen of the story, as the headless model plays it at `size`: SDL_image decoding
// the pictures of its first frame, each once, one after another on this thread, as they are
// saved by default.
std::vector<Decoding> TimeDecoding(Vec2 size);

// The folder of those pictures. Throws if it is missing, for without it the floor would be
// something else.
std::filesystem::path PlainPictures();

// The figures of one window size and disk, summed up over the stories played there.
class FirstLooks {
public:
    FirstLooks(Vec2 size, Duration slowerSyncs) : size(size), slowerSyncs(slowerSyncs) {}

    void Add(const std::vector<StoryFrame>& story, const std::vector<Decoding>& decodings);

    void Print(std::ostream& out) const;
    void Report(benchmark::State& state) const;

private:
    static constexpr std::size_t kMoments = kMomentNames.size();

    void PrintFrames(std::ostream& out) const;
    void PrintFirstFrames(std::ostream& out) const;

    // What the figures are of.
    std::string Where() const;

    Vec2 size;
    Duration slowerSyncs;
    std::array<Comparison, kMoments> frames;
    // Of the moments that end on a new screen: its first frame against decoding its pictures.
    std::array<Comparison, kMoments> firstFrames;
    std::array<std::int32_t, kMoments> pictures{};
};

}  // namespace lexipond
