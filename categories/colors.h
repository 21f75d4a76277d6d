/*
 * Supplies the colour boards, each a shorter word above a longer one. The tiles must cover the
 * longer word's repeats: REDGNE has two Es for GREEN although RED uses one, and PURPLEB has two Ps
 * for PURPLE.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kColorLevels{
    Level("REDGNE", {Word("RED", Row{.y = 940, .firstX = 224}, Green{5}),
                     Word("GREEN", Row{.y = 835, .firstX = 128}, Green{7})}, kCloseBoxes),
    Level("PURPLEB", {Word("BLUE", Row{.y = 945, .firstX = 176}, Green{5}),
                      Word("PURPLE", Row{.y = 840, .firstX = 80}, Green{7})}, kCloseBoxes),
    Level("ORANGEY", {Word("GRAY", Row{.y = 945, .firstX = 176}, Green{5}),
                      Word("ORANGE", Row{.y = 840, .firstX = 80}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_Color final : public PlayArea {
public:
    // A new colour board needs only a new table entry; this constructor passes the whole array.
    PlayArea_Color()
        : PlayArea(Checked({LevelTable(kColorLevels), SceneManager::OnPlayArea_Color})) {}
};

}  // namespace lexipond
