#pragma once

#include <string>

#include "tools/headless/headless_game.h"

namespace lexipond {

// One line of JSON: the screen, what it draws, the settings, and the sounds and host requests
// since the last call.
std::string TakeState(HeadlessGame& game);

}  // namespace lexipond
