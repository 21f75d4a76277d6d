/*
 * Holds the animal boards and hands them to the shared play area. A board names its letter tiles
 * and its words, and the words share tiles. A letter is there as often as the neediest word uses
 * it: DERSHPE has two Es for DEER and SHEEP. Rows go from the top down, and firstX drops by 48 for
 * each added letter: 272 for OX, 224 for DOG, 80 for RABBIT. With boxes 96 apart, that centres a
 * row on x = 320.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kAnimalLevels{
    Level("DOGCW", {Word("DOG", Row{.y = 940, .firstX = 224}, Green{5}),
                    Word("COW", Row{.y = 835, .firstX = 224}, Green{7})}, kCloseBoxes),
    Level("GOATCR", {Word("GOAT", Row{.y = 945, .firstX = 176}, Green{7}),
                     Word("CAT", Row{.y = 825, .firstX = 224}, Green{7}),
                     Word("RAT", Row{.y = 705, .firstX = 224}, Green{7})}, kCloseBoxes),
    Level("FOXRG", {Word("FOX", Row{.y = 945, .firstX = 224}, Green{7}),
                    Word("OX", Row{.y = 825, .firstX = 272}, Green{7}),
                    Word("FROG", Row{.y = 705, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("HOMSERU", {Word("HORSE", Row{.y = 930, .firstX = 128}, Green{5}),
                      Word("MOUSE", Row{.y = 800, .firstX = 128}, Green{5})}, kCloseBoxes),
    Level("BEARZ", {Word("BEAR", Row{.y = 945, .firstX = 176}, Green{5}),
                    Word("ZEBRA", Row{.y = 800, .firstX = 128}, Green{5})}, kCloseBoxes),
    Level("CRABITB", {Word("CRAB", Row{.y = 945, .firstX = 176}, Green{5}),
                      Word("RABBIT", Row{.y = 800, .firstX = 80}, Green{7})}, kCloseBoxes),
    Level("LIONPG", {Word("PIG", Row{.y = 945, .firstX = 224}, Green{7}),
                     Word("LION", Row{.y = 800, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("DERSHPE", {Word("DEER", Row{.y = 930, .firstX = 176}, Green{7}),
                      Word("SHEEP", Row{.y = 800, .firstX = 128}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_Animal final : public PlayArea {
public:
    // The opener travels with the table, so the base class can be given a way to this category
    // without knowing this type.
    PlayArea_Animal()
        : PlayArea(Checked({LevelTable(kAnimalLevels), SceneManager::OnPlayArea_Animal})) {}
};

}  // namespace lexipond
