#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace lexipond {

// Workers keep their own time, so a test waits for what they do, not for a length of time: until
// `condition` holds, which it checks every millisecond and fails if it never does.
template <class Condition>
void WaitFor(Condition condition, std::string_view failure = "the workers never got there") {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << failure;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace lexipond
