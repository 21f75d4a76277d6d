/*
 * Runs the real game frame by frame for the benchmarks, with game time moved on by calls and not
 * by a clock. `Step` and the player advance the game, and `Show` composes and draws the result, so
 * a caller decides which frames cost drawing time. `Open` and `FinishLevel` bring the game to a
 * known state from which timing can start.
 */
#include "tools/bench/bench_game.h"

#include <memory>
#include <string>
#include <thread>

#include "app/play_state.h"
#include "app/start_up.h"
#include "tools/bench/bare_sdl.h"
#include "tools/bench/measure.h"
#include "tools/bench/slowed_storage.h"

namespace lexipond {
namespace {

std::string SizeOf(const SDL_Rect& rect) {
    return std::to_string(rect.w) + "x" + std::to_string(rect.h);
}

std::string PlaceOf(const SDL_Rect& rect) {
    return SizeOf(rect) + " at " + std::to_string(rect.x) + "," + std::to_string(rect.y);
}

// A desktop may cut a window down, and a part that lies off the screen may never be drawn.
void RequireWholeWindow(SDL_Window& window, SDL_Renderer& renderer, Vec2 size) {
    SDL_Rect shown{};
    SDL_GetWindowPosition(&window, &shown.x, &shown.y);
    SDL_GetWindowSize(&window, &shown.w, &shown.h);
    SDL_Rect pixels{};
    // Asked for apart from the window's size, because on a dense display a window can have more
    // pixels than its size says.
    SDL_GetRendererOutputSize(&renderer, &pixels.w, &pixels.h);
    SDL_Rect screen{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(&window), &screen);
    SDL_Rect onScreen{};
    // The overlap equals the window's own rectangle only if no edge lies beyond the display.
    SDL_IntersectRect(&shown, &screen, &onScreen);

    const SDL_Rect wanted{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    if (shown.w != wanted.w || shown.h != wanted.h || pixels.w != wanted.w ||
        pixels.h != wanted.h || SDL_RectEquals(&onScreen, &shown) == SDL_FALSE) {
        throw std::runtime_error("a window of " + SizeOf(wanted) + " came out " + PlaceOf(shown) +
                                 ", drawing " + SizeOf(pixels) + " pixels, on a screen of " +
                                 PlaceOf(screen) + "; give the display a larger screen");
    }
}

// Half a second, in which the workers decode what the new screen prefetches.
constexpr int kSettlingFrames = 30;

std::unique_ptr<SettingsStorage> Storage(Duration slowerSyncs) {
    if (slowerSyncs > 0s) {
        return std::make_unique<SlowedStorage>(kBenchSettingsFile, slowerSyncs);
    }
    return std::make_unique<SettingsFile>(kBenchSettingsFile);
}

}  // namespace

BenchGame::BenchGame(Vec2 size, Duration slowerSyncs)
    : game(*Application::Installed(), {size, kBenchSettingsFile}, Storage(slowerSyncs)) {
    RequireWholeWindow(game.window.Handle(), Renderer(), size);
}

// Waits for the drawing to finish before it returns, so that a stopwatch around it covers the work
// that was handed to the renderer.
bool BenchGame::Show() {
    const bool drawn = game.window.Show(game.director.Compose());
    FinishDrawing(Renderer());
    return drawn;
}

// The step is one frame interval of game time, however long the last frame really took, so a slow
// machine plays the same frames as a fast one.
double BenchGame::TimeFrame() {
    const Stopwatch stopwatch;
    Step();
    Show();
    return stopwatch.Seconds();
}

void BenchGame::TapAndShow(std::string_view image) {
    player.Tap(image);
    player.Wait(0.6s);
    Show();
    // The loop of an idle director sleeps, and wakes to upload what it prefetches once decoded.
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        std::this_thread::sleep_for(game.director.FrameInterval());
        Show();
    }
}

void BenchGame::Open(std::string_view category, std::int32_t level) {
    player.GoToCategories();
    // Set just before the tap that opens the level, and counted from zero: level 1 is stored as 0.
    Level_Index = level - 1;
    TapAndShow(category);
    // A close button on the new screen is tapped away, so that the level itself is what stays in
    // view.
    if (player.Sees("BT_Close")) {
        TapAndShow("BT_Close");
    }
}

void BenchGame::FinishLevel() {
    // Ends only once `Boxes` shows no dot, so the game must be able to go on giving hints until
    // then.
    while (player.Boxes().find('.') != std::string::npos) {
        player.Tap("BT_Hint");
        player.Wait(0.5s);
    }
    while (!player.Sees("Text_")) {
        Step();
    }
    // Stops one interval short of three seconds after the praise appears: about 2.983 s at 60
    // frames a second.
    player.Wait(3s - game.director.FrameInterval());
    Show();
}

}  // namespace lexipond
