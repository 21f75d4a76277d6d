#pragma once

#include <string_view>

namespace lexipond {

// Every letter and number in the game is in this one font.
inline constexpr std::string_view kLetteringFont = "Arial Bold.ttf";

}  // namespace lexipond
