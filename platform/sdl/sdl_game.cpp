#include "platform/sdl/sdl_game.h"

#include <random>

namespace lexipond {
namespace {

// Empty if the user has no data folder; the game then plays on without saving.
std::filesystem::path DefaultSettingsFile() {
    const SdlPtr<char> folder(SDL_GetPrefPath("", "Lexipond"));
    return folder ? std::filesystem::path(folder.get()) / "settings.txt" : std::filesystem::path();
}

}  // namespace

SdlGame::SdlGame(Application& application, const Options& options)
    : window(assets, options.size),
      mixer(assets),
      settingsFile(options.settingsFile ? *options.settingsFile : DefaultSettingsFile()),
      director({window, assets, mixer, settingsFile}, std::random_device()()),
      loop(director, application, window) {}

}  // namespace lexipond
