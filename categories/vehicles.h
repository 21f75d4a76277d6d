/*
 * Supplies the vehicle boards to the shared play area. Words overlap in their tiles, so CRANEV
 * spells CRANE, CAR and VAN with six letters, and JEPLANE carries a second E only for JEEP. The
 * start of a row follows the word's length: BUS at 224, SHIP at 176, TRAIN at 128.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kVehicleLevels{
    Level("CRANEV", {Word("CRANE", Row{.y = 940, .firstX = 128}, Green{5}),
                     Word("CAR", Row{.y = 835, .firstX = 224}, Green{7}),
                     Word("VAN", Row{.y = 730, .firstX = 224}, Green{7})}, kCloseBoxes),
    Level("JEPLANE", {Word("JEEP", Row{.y = 945, .firstX = 176}, Green{4}),
                      Word("PLANE", Row{.y = 840, .firstX = 128}, Green{7})}, kCloseBoxes),
    Level("TRAINX", {Word("TRAIN", Row{.y = 945, .firstX = 128}, Green{7}),
                     Word("TAXI", Row{.y = 840, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("BUSHIP", {Word("BUS", Row{.y = 945, .firstX = 224}, Green{7}),
                     Word("SHIP", Row{.y = 835, .firstX = 176}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_Vehicle final : public PlayArea {
public:
    // Only the table and the opener set this category apart; the play itself is inherited.
    PlayArea_Vehicle()
        : PlayArea(Checked({LevelTable(kVehicleLevels), SceneManager::OnPlayArea_Vehicle})) {}
};

}  // namespace lexipond
