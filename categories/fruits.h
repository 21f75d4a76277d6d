/*
 * Supplies the fruit boards to the shared play area. The KIWI and LIME board is the one here
 * without kCloseBoxes, and its rows start at 155, not at the 176 of PEAR. With boxes 110 apart
 * that is centred too: 155 + 1.5 x 110 = 320.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kFruitLevels{
    Level("APEGRS", {Word("GRAPES", Row{.y = 940, .firstX = 80}, Green{6}),
                     Word("PEAR", Row{.y = 835, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("KWILEMI", {Word("KIWI", Row{.y = 930, .firstX = 155}, Green{7}),
                      Word("LIME", Row{.y = 810, .firstX = 155}, Green{7})}),
    Level("OMREAGN", {Word("ORANGE", Row{.y = 930, .firstX = 80}, Green{7}),
                      Word("MANGO", Row{.y = 820, .firstX = 128}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_Fruit final : public PlayArea {
public:
    PlayArea_Fruit()
        : PlayArea(Checked({LevelTable(kFruitLevels), SceneManager::OnPlayArea_Fruit})) {}
};

}  // namespace lexipond
