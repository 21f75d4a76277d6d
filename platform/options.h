#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace lexipond {

// The command line that the desktop host and the replay tool share.
struct Options {
    std::optional<Vec2> size;
    std::optional<std::filesystem::path> settingsFile;
    bool help = false;
};

// `arguments` is without the program's name. Throws std::invalid_argument naming what is wrong.
Options ParseOptions(std::span<const char* const> arguments);

}  // namespace lexipond
