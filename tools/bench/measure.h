#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <type_traits>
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

// What a measurement hands back from its process: plain data, or a list of it.
namespace wire {

// A pipe may take or give less than was asked at once.
template <class Transfer, class Bytes>
bool Whole(Transfer transfer, int end, Bytes* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t done = transfer(end, bytes, size);
        if (done <= 0) {
            return false;
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

template <class T>
requires std::is_trivially_copyable_v<T>
bool Send(int end, const T& value) {
    return Whole(write, end, reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Send(int end, const std::vector<T>& values) {
    return Send(end, values.size()) &&
           Whole(write, end, reinterpret_cast<const char*>(values.data()),
                 values.size() * sizeof(T));
}

template <class T>
requires std::is_trivially_copyable_v<T>
bool Receive(int end, T& value) {
    return Whole(read, end, reinterpret_cast<char*>(&value), sizeof value);
}

template <class T>
bool Receive(int end, std::vector<T>& values) {
    std::size_t size = 0;
    if (!Receive(end, size)) {
        return false;
    }
    values.resize(size);
    return Whole(read, end, reinterpret_cast<char*>(values.data()), size * sizeof(T));
}

}  // namespace wire

// Takes a measurement in a process of its own, where nothing is loaded or warm yet. A measurement
// that throws says why on standard error, and this throws in turn.
template <class Measure>
auto InFreshProcess(Measure measure) {
    decltype(measure()) result{};
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("no pipe for a measurement");
    }
    if (fork() == 0) {
        close(ends[0]);
        try {
            result = measure();
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        std::_Exit(wire::Send(ends[1], result) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool answered = wire::Receive(ends[0], result);
    close(ends[0]);
    wait(nullptr);
    if (!answered) {
        throw std::runtime_error("a measurement failed");
    }
    return result;
}

// Times of one kind.
class Times {
public:
    void Add(double seconds) { times.push_back(seconds); }

    std::size_t Count() const { return times.size(); }

    // The time that this share of them do not pass: 0.5 gives the median and 1 the longest.
    double Quantile(double share) const {
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        const auto rank =
            static_cast<std::size_t>(std::floor(share * static_cast<double>(Count())));
        return sorted.at(std::min(rank, Count() - 1));
    }

    double Median() const { return Quantile(0.5); }

    std::size_t CountOver(double seconds) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(times, [&](double time) { return time > seconds; }));
    }

private:
    std::vector<double> times;
};

// Times of the game and of its floor, taken in turns so that a busy machine slows both alike.
struct Comparison {
    void Add(double gameSeconds, double floorSeconds) {
        game.Add(gameSeconds);
        floor.Add(floorSeconds);
    }

    double Ratio(double share) const { return game.Quantile(share) / floor.Quantile(share); }

    void Report(benchmark::State& state) const {
        state.counters["game_ms"] = game.Median() * 1000;
        state.counters["floor_ms"] = floor.Median() * 1000;
        state.counters["ratio"] = Ratio(0.5);
    }

    Times game;
    Times floor;
};

}  // namespace lexipond
