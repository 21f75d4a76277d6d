#include "platform/sdl/sdl_game.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/posix/default_settings_file.h"
#include "platform/sdl/sdl.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lexipond {
namespace {

// Where the settings are kept unless the player names a file.
SettingsFile DefaultSettings() {
#ifdef __ANDROID__
    // The application's private files, which need no permission.
    if (const SdlPtr<char> folder(SDL_GetPrefPath("", "Lexipond")); folder) {
        return SettingsFile(std::filesystem::path(folder.get()) / "settings.txt");
    }
    return SettingsFile(SettingsFile::Nowhere{.missing = "the system gives the game no folder"});
#else
    return DefaultSettingsFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace

SdlGame::AllocatorRules::AllocatorRules() {
#ifdef __GLIBC__
    // Left to itself, this allocator learns to keep image-sized blocks on its heap and never gives
    // them back, which costs some 35 MB after a few screens. The category tiles, just under a
    // megabyte each, are among the blocks that should go back when their screen ends.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    // Each thread would have a heap of its own, and the decoding workers' heaps would keep some
    // megabytes each. They allocate little but their pixels, so sharing one heap costs no time.
    mallopt(M_ARENA_MAX, 1);
#endif
}

SdlGame::SdlGame(Application& application, const Options& options)
    : SdlGame(application, options,
              std::make_unique<SettingsFile>(
                  options.settingsFile ? SettingsFile(*options.settingsFile) : DefaultSettings())) {
}

SdlGame::SdlGame(Application& application, const Options& options,
                 std::unique_ptr<SettingsStorage> settingsStorage)
    : window(assets, options.size),
      mixer(assets),
      settingsStorage(std::move(settingsStorage)),
      settingsWriter(*this->settingsStorage),
      director({window, assets, mixer, settingsWriter}, std::random_device()()),
      loop(director, application, window, settingsWriter) {}

}  // namespace lexipond
