/*
 * Supplies the vegetable boards to the shared play area. Repeated letters decide the tiles:
 * ONICONR has two Os and two Ns for ONION, and TOPAMTO has two Ts and two Os, which both TOMATO
 * and POTATO need in full.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kVegetableLevels{
    Level("PEABN", {Word("PEA", Row{.y = 940, .firstX = 224}, Green{5}),
                    Word("BEAN", Row{.y = 835, .firstX = 176}, Green{5})}, kCloseBoxes),
    Level("ONICONR", {Word("ONION", Row{.y = 930, .firstX = 128}, Green{7}),
                      Word("CORN", Row{.y = 810, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("TOPAMTO", {Word("TOMATO", Row{.y = 930, .firstX = 80}, Green{7}),
                      Word("POTATO", Row{.y = 810, .firstX = 80}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_Veg final : public PlayArea {
public:
    PlayArea_Veg()
        : PlayArea(Checked({LevelTable(kVegetableLevels), SceneManager::OnPlayArea_Veg})) {}
};

}  // namespace lexipond
