// Measures the game beside its floor, in a real window. Only the ratios mean anything.
#include <array>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/start_up.h"
#include "tools/bench/bare_sdl.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/first_looks.h"
#include "tools/bench/measure.h"

namespace lexipond {
namespace {

void LaunchToFirstFrame(benchmark::State& state) {
    const auto firstFrame = [] {
        AssetFiles assets;
        PictureCatalog pictures(assets);
        std::vector<DrawnImage> images;
        for (const char* file : {"Loddig_BG.jpg", "SplashTitle.png"}) {
            const PictureRef picture = pictures.Get(file);
            images.push_back({picture, Rect::Around(kDesignCentre, picture->size), kWhite});
        }
        return images;
    }();

    Comparison comparison;
    while (state.KeepRunning()) {
        const double game = InFreshProcess([] {
            const Stopwatch stopwatch;
            const BenchGame bench;
            FinishDrawing(bench.Renderer());
            return stopwatch.Seconds();
        });
        const double floor = InFreshProcess([&] {
            const Stopwatch stopwatch;
            const BareWindow bare(kDesignSize);
            const SdlService sound = OpenBareSound();
            BareImages(*bare.renderer, firstFrame).DrawAndPresent();
            return stopwatch.Seconds();
        });
        state.SetIterationTime(game);
        comparison.Add(game, floor);
    }
    comparison.Report(state);
}

// Every frame of the story at one window size, and its first frames, on a disk whose syncs of the
// settings take the third argument's milliseconds more. The game and the decoding floor each
// play it in a process of their own, where no image has been decoded yet.
void FirstFrames(benchmark::State& state) {
    const Vec2 size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    const Duration slowerSyncs = std::chrono::milliseconds(state.range(2));
    PlainPictures();
    FirstLooks looks(size, slowerSyncs);
    while (state.KeepRunning()) {
        const std::vector<StoryFrame> frames =
            InFreshProcess([&] { return TimeStory(size, slowerSyncs); });
        looks.Add(frames, InFreshProcess([&] { return TimeDecoding(size); }));
        double seconds = 0;
        for (const StoryFrame& frame : frames) {
            seconds += frame.gameSeconds;
        }
        state.SetIterationTime(seconds);
    }
    looks.Report(state);
    looks.Print(std::cout);
}

// Every screen, theme and help frame, and then a thousand levels.
void PeakMemory(benchmark::State& state) {
    struct Peaks {
        double afterOneRound;
        double atTheEnd;
    };
    while (state.KeepRunning()) {
        const Stopwatch stopwatch;
        const double floor = InFreshProcess([] {
            const BareWindow bare(kDesignSize);
            SDL_RenderFillRect(bare.renderer.get(), nullptr);
            BareImages(*bare.renderer, {}).DrawAndPresent();
            return PeakMegabytes();
        });
        std::cerr << "Playing a thousand levels, which takes minutes, to see that memory does not "
                     "grow. Levels played:";
        const Peaks game = InFreshProcess([] {
            BenchGame bench;
            bench.player.Wait(3s);
            bench.Show();
            bench.TapAndShow("New_Play_BT");
            bench.Open("Level_Other", 1);
            for (int theme = 0; theme < 6; ++theme) {
                bench.TapAndShow("BT_Thenes");
            }
            bench.TapAndShow("BT_Help");
            for (int frame = 0; frame < 10; ++frame) {
                bench.TapAndShow("Simulator");
            }
            bench.TapAndShow("BT_Close");

            int played = 0;
            const auto play = [&](int levels) {
                for (int level = 0; level < levels; ++level) {
                    bench.FinishLevel();
                    bench.player.Wait(0.1s);
                    bench.Show();
                    if (++played % 100 == 0) {
                        std::cerr << ' ' << played;
                    }
                }
                return PeakMegabytes();
            };
            return Peaks{play(50), play(950)};
        });
        std::cerr << '\n';
        state.SetIterationTime(stopwatch.Seconds());
        state.counters["floor_MB"] = floor;
        state.counters["more_MB"] = game.atTheEnd - floor;
        state.counters["growth_MB"] = game.atTheEnd - game.afterOneRound;
    }
}

// Compares frames with a background drawn alone. `prepare` runs before each, untimed.
template <class Prepare>
void CompareFrames(benchmark::State& state, BenchGame& bench, Prepare prepare) {
    const BareImages background = FullWindowImage(bench.Renderer());
    Comparison comparison;
    while (state.KeepRunning()) {
        prepare();
        const double game = bench.TimeFrame();
        state.SetIterationTime(game);
        const Stopwatch floor;
        background.DrawAndPresent();
        comparison.Add(game, floor.Seconds());
    }
    comparison.Report(state);
}

void MenuWaves(benchmark::State& state) {
    BenchGame bench;
    bench.player.Wait(3s);
    CompareFrames(state, bench, [] {});
}

// The half second in which six letters pop under six bursts while the path is still drawn.
void SixBursts(benchmark::State& state) {
    BenchGame bench;
    bench.Open("Level_Animals", 6);
    CompareFrames(state, bench, [&] {
        if (bench.player.TracedWord().empty()) {
            bench.Open("Level_Animals", 6);
            bench.player.Spell("RABBIT");
            bench.player.Wait(0.5s);
            bench.Show();
        }
    });
}

void PushMouseMove(Vec2 to) {
    SDL_Event move{.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, static_cast<int>(to.x),
                              static_cast<int>(kDesignSize.y - to.y), 0, 0}};
    SDL_PushEvent(&move);
}

void FingerMove(benchmark::State& state) {
    BenchGame bench;
    bench.Open("Level_Other", 1);
    SDL_Event press{.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, 0, 0}};
    SDL_PushEvent(&press);
    PushMouseMove(bench.player.Tiles().front().box.Centre());
    bench.game.loop.RunFrame();

    double late = 0;
    Vec2 finger{200, 200};
    while (state.KeepRunning()) {
        const Stopwatch stopwatch;
        PushMouseMove(finger);
        const bool drawn = bench.game.loop.RunFrame();
        late += drawn && bench.player.All<DrawnSegment>().at(0).to == finger ? 0 : 1;
        finger.x += 1;
        state.SetIterationTime(stopwatch.Seconds());
    }
    state.counters["moves_not_in_next_frame"] = late;
}

void IdleBoard(benchmark::State& state) {
    BenchGame bench;
    bench.Open("Level_Other", 1);
    // Lets the window's own first events pass, and the pictures expected next decode: the board is
    // idle once it has done what it does ahead of need.
    PushMouseMove({});
    bench.game.loop.RunFrame();
    std::this_thread::sleep_for(1s);

    while (state.KeepRunning()) {
        const std::jthread alarm([] {
            std::this_thread::sleep_for(5s);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        const Stopwatch stopwatch;
        const std::clock_t start = std::clock();
        double drawn = 0;
        while (!bench.game.director.HasEnded()) {
            drawn += bench.game.loop.RunFrame() ? 1 : 0;
        }
        const double busy = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.SetIterationTime(stopwatch.Seconds());
        state.counters["frames_drawn"] = drawn;
        state.counters["percent_of_a_core"] = 100 * busy / stopwatch.Seconds();
    }
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Those that fork come first, while this process has not yet loaded a graphics driver.
BENCHMARK(LaunchToFirstFrame)->Iterations(15)->Apply(InMilliseconds);
// A phone's flash under load may take tens of milliseconds to sync.
BENCHMARK(FirstFrames)
    ->Args({640, 1136, 0})
    ->Args({1080, 2400, 0})
    ->Args({640, 1136, 60})
    ->Iterations(1)
    ->Apply(InMilliseconds);
BENCHMARK(PeakMemory)->Iterations(1)->Apply(InMilliseconds);
BENCHMARK(MenuWaves)->Iterations(200)->Apply(InMilliseconds);
BENCHMARK(SixBursts)->Iterations(200)->Apply(InMilliseconds);
BENCHMARK(FingerMove)->Iterations(100)->Apply(InMilliseconds);
BENCHMARK(IdleBoard)->Iterations(1)->Apply(InMilliseconds);

}  // namespace
}  // namespace lexipond

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    // Waiting for the display would hide every difference. The dummy sound device mixes in real
    // time, as a real one does.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    SDL_setenv("SDL_RENDER_VSYNC", "0", /*overwrite=*/1);
    lexipond::StartUpHook();

    int status = EXIT_SUCCESS;
    try {
        std::filesystem::create_directory(lexipond::kBenchFolder);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    std::filesystem::remove_all(lexipond::kBenchFolder, ignored);
    return status;
}
