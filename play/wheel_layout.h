#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/geometry.h"
#include "play/levels/level_table.h"

namespace lexipond {

// A wheel of so many tiles. Its design points are placed by the display mapping.
struct WheelLayout {
    using Ring = std::array<Vec2, kMostTiles>;

    Ring start;                      // Where each tile stands when the level opens.
    Ring slots;                      // The places among which a shuffle moves the tiles.
    std::optional<float> tileScale;  // A factor of minScale; without one, the level decides.
};

constexpr WheelLayout WheelLayoutFor(std::size_t tileCount) {
    using Ring = WheelLayout::Ring;
    constexpr Ring kThree{{{320, 485}, {160, 360}, {485, 360}}};
    constexpr Ring kThreeSlots{{{160, 360}, {485, 360}, {320, 485}}};
    constexpr Ring kFour{{{320, 485}, {160, 360}, {485, 360}, {320, 225}}};
    constexpr Ring kFive{{{242, 466}, {435, 465}, {449, 292}, {296, 226}, {150, 324}}};
    constexpr Ring kSix{{{365, 484}, {493, 396}, {437, 244}, {292, 202}, {168, 302}, {218, 454}}};
    constexpr Ring kSeven{
        {{335, 483}, {465, 427}, {481, 293}, {375, 223}, {240, 235}, {157, 335}, {215, 457}}};
    constexpr Ring kSevenSlots{
        {{335, 483}, {465, 427}, {481, 293}, {353, 223}, {221, 245}, {157, 345}, {215, 457}}};

    constexpr std::array kLayouts{
        WheelLayout{kThree, kThreeSlots, std::nullopt},
        WheelLayout{kFour, kFour, std::nullopt},
        WheelLayout{kFive, kFive, 0.85F},
        WheelLayout{kSix, kSix, 0.75F},
        WheelLayout{kSeven, kSevenSlots, 0.65F},
    };
    return kLayouts.at(tileCount - kFewestTiles);
}

// The slot of a tile after shuffle `step`, which runs from 1 to the tile count. A wheel of three
// turns forwards through its slots, every other backwards.
constexpr std::size_t SlotAfterShuffle(std::size_t tile, std::size_t step, std::size_t tileCount) {
    return (tileCount == 3 ? tile + step - 1 : tile + tileCount - step) % tileCount;
}

}  // namespace lexipond
