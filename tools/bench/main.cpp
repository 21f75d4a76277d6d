// Measures the game beside its floor, in a real window. Only the ratios mean anything.
#include <array>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/play_state.h"
#include "app/scene_manager.h"
#include "app/screen.h"
#include "app/start_up.h"
#include "platform/sdl/sdl_game.h"
#include "tools/bench/bare_sdl.h"
#include "tools/bench/measure.h"
#include "tools/headless/headless_game.h"

namespace lexipond {
namespace {

const std::filesystem::path kSettingsFile =
    std::filesystem::temp_directory_path() / ("lexipond-bench-" + std::to_string(getpid()));

// The real game, with the clock in the benchmark's hands.
struct BenchGame {
    SDL_Renderer& Renderer() const { return *SDL_GetRenderer(&game.window.Handle()); }

    void Show() {
        game.window.Show(game.director.Compose());
        FinishDrawing(Renderer());
    }

    void Step() { game.director.Advance(game.director.FrameInterval()); }

    double TimeFrame() {
        const Stopwatch stopwatch;
        Step();
        Show();
        return stopwatch.Seconds();
    }

    void TapAndShow(std::string_view image) {
        player.Tap(image);
        player.Wait(0.6s);
        Show();
    }

    void Open(std::string_view category, std::int32_t level) {
        player.GoToCategories();
        Level_Index = level - 1;
        TapAndShow(category);
        if (player.Sees("BT_Close")) {
            TapAndShow("BT_Close");
        }
    }

    // Leaves the game one frame before it asks for the next level.
    void FinishLevel() {
        while (player.Boxes().find('.') != std::string::npos) {
            player.Tap("BT_Hint");
            player.Wait(0.5s);
        }
        while (!player.Sees("Text_")) {
            Step();
        }
        player.Wait(3s - game.director.FrameInterval());
        Show();
    }

    SdlService sdl{SDL_Quit};
    SdlGame game{*Application::Installed(), {kDesignSize, kSettingsFile}};
    Player player{game.director};
};

void LaunchToFirstFrame(benchmark::State& state) {
    const auto firstFrame = [] {
        AssetFiles assets;
        TextureCache textures(assets);
        std::vector<DrawnImage> images;
        for (const char* file : {"Loddig_BG.jpg", "SplashTitle.png"}) {
            const TextureRef texture = textures.Get(file);
            images.push_back({texture, Rect::Around(kDesignCentre, texture->size), kWhite});
        }
        return images;
    }();

    Comparison comparison(state);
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
        comparison.Add(game, floor);
    }
    comparison.Report();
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

            const auto play = [&](int levels) {
                for (int level = 0; level < levels; ++level) {
                    bench.FinishLevel();
                    bench.player.Wait(0.1s);
                    bench.Show();
                }
                return PeakMegabytes();
            };
            return Peaks{play(50), play(950)};
        });
        state.SetIterationTime(stopwatch.Seconds());
        state.counters["floor_MB"] = floor;
        state.counters["more_MB"] = game.atTheEnd - floor;
        state.counters["growth_MB"] = game.atTheEnd - game.afterOneRound;
    }
}

// The game tunes its process's allocator, so the floor has a process of its own.
void NextLevel(benchmark::State& state) {
    using Times = std::array<double, 8>;
    Comparison comparison(state);
    while (state.KeepRunning()) {
        const Times game = InFreshProcess([] {
            BenchGame bench;
            bench.Open("Level_Other", 1);
            Times times{};
            for (double& time : times) {
                bench.FinishLevel();
                const Stopwatch stopwatch;
                bench.Step();
                bench.TimeFrame();
                time = stopwatch.Seconds();
            }
            return times;
        });
        const Times floor = InFreshProcess([] {
            const BareWindow bare(kDesignSize);
            MemoryStorage settings("IsOpenHelp=1\n");
            HeadlessGame model(kDesignSize, settings);
            Times times{};
            Level_Index = 1;
            for (double& time : times) {
                SceneManager::OnPlayArea();
                model.Wait(0.1s);
                const std::vector<DrawnImage> images = model.Images();
                const Stopwatch stopwatch;
                BareImages(*bare.renderer, images).DrawAndPresent();
                time = stopwatch.Seconds();
            }
            return times;
        });
        for (std::size_t level = 0; level < game.size(); ++level) {
            comparison.Add(game[level], floor[level]);
        }
    }
    comparison.Report();
}

// Compares frames with the background drawn alone. `prepare` runs before each, untimed.
template <class Prepare>
void CompareFrames(benchmark::State& state, BenchGame& bench, Prepare prepare) {
    const BareImages background(bench.Renderer(), bench.player.Images("BG_"));
    Comparison comparison(state);
    while (state.KeepRunning()) {
        prepare();
        const double game = bench.TimeFrame();
        const Stopwatch floor;
        background.DrawAndPresent();
        comparison.Add(game, floor.Seconds());
    }
    comparison.Report();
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
    // Lets the window's own first events pass.
    PushMouseMove({});
    bench.game.loop.RunFrame();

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
BENCHMARK(PeakMemory)->Iterations(1)->Apply(InMilliseconds);
BENCHMARK(NextLevel)->Iterations(5)->Apply(InMilliseconds);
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
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    std::filesystem::remove(lexipond::kSettingsFile, ignored);
    return status;
}
