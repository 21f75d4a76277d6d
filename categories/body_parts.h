/*
 * Supplies the body-part boards to the shared play area. Within a board each row lies 105 below
 * the one before, as in 945, 840 and 735. One word may lie inside another: ARMPIT and ARM use the
 * same A, R and M tiles, and only HIP needs the added H. A changed word needs all its letters
 * among the tiles, repeats included, as with the two Os of FOTESO for FOOT, and a firstX that
 * suits its length.
 */
#pragma once

#include <array>

#include "app/scene_manager.h"
#include "play/play_area.h"

namespace lexipond {

// clang-format off
inline constexpr std::array kBodyPartLevels{
    Level("HAIREYE", {Word("HAIR", Row{.y = 940, .firstX = 176}, Green{4}),
                      Word("EAR", Row{.y = 835, .firstX = 224}, Green{7}),
                      Word("EYE", Row{.y = 730, .firstX = 224}, Green{7})}, kCloseBoxes),
    Level("HEADFC", {Word("HEAD", Row{.y = 945, .firstX = 176}, Green{4}),
                     Word("FACE", Row{.y = 840, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("FOTESO", {Word("FOOT", Row{.y = 945, .firstX = 176}, Green{4}),
                     Word("TOES", Row{.y = 840, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("NECKBAE", {Word("NECK", Row{.y = 945, .firstX = 176}, Green{4}),
                      Word("KNEE", Row{.y = 840, .firstX = 176}, Green{7}),
                      Word("BACK", Row{.y = 735, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("ARMPITH", {Word("ARMPIT", Row{.y = 945, .firstX = 80}, Green{5}),
                      Word("ARM", Row{.y = 840, .firstX = 224}, Green{7}),
                      Word("HIP", Row{.y = 735, .firstX = 224}, Green{7})}, kCloseBoxes),
    Level("WRISTA", {Word("WRIST", Row{.y = 945, .firstX = 128}, Green{7}),
                     Word("WAIST", Row{.y = 840, .firstX = 128}, Green{7})}, kCloseBoxes),
    Level("NAVELI", {Word("NAVEL", Row{.y = 945, .firstX = 128}, Green{7}),
                     Word("NAIL", Row{.y = 840, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("TOESN", {Word("TOES", Row{.y = 945, .firstX = 176}, Green{4}),
                    Word("NOSE", Row{.y = 840, .firstX = 176}, Green{7})}, kCloseBoxes),
    Level("MOUTHB", {Word("MOUTH", Row{.y = 945, .firstX = 128}, Green{7}),
                     Word("THUMB", Row{.y = 840, .firstX = 128}, Green{7})}, kCloseBoxes),
};
// clang-format on

class PlayArea_BodyPart final : public PlayArea {
public:
    // The table is an inline constexpr array and lasts as long as the program, so it outlives
    // every play area that is built on it. Table and opener must name the same category.
    PlayArea_BodyPart()
        : PlayArea(Checked({LevelTable(kBodyPartLevels), SceneManager::OnPlayArea_BodyPart})) {}
};

}  // namespace lexipond
