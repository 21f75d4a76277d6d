#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "platform/sdl/sdl_game.h"
#include "tools/headless/player.h"

namespace lexipond {

// The folder of the bench's files, named when the bench starts. The processes that it forks share
// it, and the settings file of their games, with all that the settings keep beside it.
inline const std::filesystem::path kBenchFolder =
    std::filesystem::temp_directory_path() / ("lexipond-bench-" + std::to_string(getpid()));
inline const std::filesystem::path kBenchSettingsFile = kBenchFolder / "settings.txt";

// The real game in a real window of `size`, with the clock in the benchmark's hands. Throws if the
// window is not wholly on the screen at that size, where it might draw less than a phone would.
struct BenchGame {
    // Every sync of the settings takes `slowerSyncs` more than the disk's own.
    explicit BenchGame(Vec2 size = kDesignSize, Duration slowerSyncs = 0s);

    SDL_Renderer& Renderer() const { return *SDL_GetRenderer(&game.window.Handle()); }

    // Says whether the frame differed from the last, and so was drawn.
    bool Show();

    void Step() { game.director.Advance(game.director.FrameInterval()); }

    double TimeFrame();

    // Taps, lets the screen play unseen for a while, shows it, and leaves it still for a moment.
    void TapAndShow(std::string_view image);

    void Open(std::string_view category, std::int32_t level);

    // Leaves the game one frame before it asks for the next level.
    void FinishLevel();

    SdlService sdl{SDL_Quit};
    SdlGame game;
    Player player{game.director};
};

}  // namespace lexipond
