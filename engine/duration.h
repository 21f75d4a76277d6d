#pragma once

#include <chrono>

namespace lexipond {

using namespace std::chrono_literals;

// Game time is counted in whole ticks, so that a sum of delays is exact.
using Duration = std::chrono::nanoseconds;

// Rounded up, so that thirty frames at 60 a second never fall short of a half-second delay.
constexpr Duration FrameIntervalAt(int framesPerSecond) {
    return (1s + Duration(framesPerSecond - 1)) / framesPerSecond;
}

constexpr float InSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

}  // namespace lexipond
