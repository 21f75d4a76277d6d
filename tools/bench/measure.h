#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace lexipond {

class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Takes a measurement in a process of its own, where nothing is loaded or warm yet.
template <class Measure>
auto InFreshProcess(Measure measure) {
    decltype(measure()) result{};
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("no pipe for a measurement");
    }
    if (fork() == 0) {
        result = measure();
        std::_Exit(write(ends[1], &result, sizeof result) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) > 0;
    close(ends[0]);
    wait(nullptr);
    if (!answered) {
        throw std::runtime_error("a measurement failed");
    }
    return result;
}

// Times of the game and of its floor, taken in turns so that a busy machine slows both alike.
class Comparison {
public:
    explicit Comparison(benchmark::State& state) : state(state) {}

    void Add(double gameSeconds, double floorSeconds) {
        state.SetIterationTime(gameSeconds);
        game.push_back(gameSeconds);
        floor.push_back(floorSeconds);
    }

    void Report() {
        state.counters["game_ms"] = Median(game) * 1000;
        state.counters["floor_ms"] = Median(floor) * 1000;
        state.counters["ratio"] = Median(game) / Median(floor);
    }

private:
    static double Median(std::vector<double> times) {
        std::ranges::sort(times);
        return times.at(times.size() / 2);
    }

    benchmark::State& state;
    std::vector<double> game;
    std::vector<double> floor;
};

}  // namespace lexipond
