#pragma once

#include <memory>

#include "engine/director.h"
#include "platform/options.h"
#include "platform/posix/settings_file.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"
#include "platform/settings_writer.h"

namespace lexipond {

// An application on a real window, sound device and settings file, launched and showing its
// first frame. Throws std::runtime_error if it cannot get that far.
struct SdlGame {
    // The settings are kept in the file that the options name, or else in the player's own.
    SdlGame(Application& application, const Options& options);
    SdlGame(Application& application, const Options& options,
            std::unique_ptr<SettingsStorage> settingsStorage);

    // Set before anything else is made, so that nothing is allocated under other rules.
    struct AllocatorRules {
        AllocatorRules();
    } allocatorRules;

    AssetFiles assets;
    Window window;
    Mixer mixer;
    std::unique_ptr<SettingsStorage> settingsStorage;
    // Stores what was changed when it is destroyed, before the window closes.
    SettingsWriter settingsWriter;
    Director director;
    GameLoop loop;
};

}  // namespace lexipond
