/*
 * Pairs a board background with the answer box that goes with it, so that one theme index selects
 * both pictures together.
 */
#pragma once

#include <array>
#include <string_view>

namespace lexipond {

struct Theme {
    std::string_view background;
    std::string_view answerBox;
};

// In the order of Theam_Index.
inline constexpr std::array kThemes{
    Theme{"BG_3.png", "Box_3.png"}, Theme{"BG_1.png", "Box_1.png"}, Theme{"BG_2.png", "Box_2.png"},
    Theme{"BG_4.png", "Box_4.png"}, Theme{"BG_5.png", "Box_5.png"}, Theme{"BG_6.png", "Box_6.png"},
};

}  // namespace lexipond
