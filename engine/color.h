#pragma once

#include <cstdint>

namespace lexipond {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    // One colour tinted by another; white leaves it as it is.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto kTint = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
        return {kTint(x.r, y.r), kTint(x.g, y.g), kTint(x.b, y.b), kTint(x.a, y.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace lexipond
