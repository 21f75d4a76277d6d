/*
 * Reads commands from standard input, one a line, and applies them in order to a single game. The
 * first word of a line picks the action and the rest must fit its form exactly, after which it
 * becomes a touch, a wait, a picture or a printed line of state. A picture is encoded into memory
 * first and only then written to its file, so that a failed write is noticed. A malformed command
 * or a failed write throws, and main reports it with the line number and returns 1, leaving the
 * later commands unread.
 */
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "app/screen.h"
#include "platform/options.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/settings_file.h"
#include "platform/sdl/window.h"
#include "tools/headless/headless_game.h"
#include "tools/replay/state.h"

namespace lexipond {
namespace {

constexpr const char* kUsage = R"(Usage: replay [--size WxH] [--settings FILE] < COMMANDS

Plays the game from launch, offscreen and on a virtual clock, one command a line:

  down X Y, move X Y, up X Y  one finger, in window pixels from the bottom left; no time passes
  wait S                      let S seconds pass, at 60 frames a second
  shot FILE                   save the current frame as a PNG
  state                       print one line of JSON: screen, nodes, sounds, host and settings

By default the window is 640x1136 and the settings are thrown away.
)";

// Bounds a single wait: at 60 frames a second this is already 60 million frames.
constexpr double kLongestWait = 1e6;

// SDL_image pays no heed to a write that fails, so it writes here, to memory.
SdlPtr<SDL_RWops> OpenCollector(std::string& bytes) {
    SdlPtr<SDL_RWops> collector = Own(SDL_AllocRW(), "cannot encode a picture");
    // Only the address is kept, so the string must outlive the collector.
    collector->hidden.unknown.data1 = &bytes;
    collector->size = [](SDL_RWops* /*self*/) -> Sint64 { return -1; };
    collector->seek = [](SDL_RWops* /*self*/, Sint64 /*offset*/, int /*whence*/) -> Sint64 {
        return SDL_SetError("a picture is written in one pass");
    };
    collector->read = [](SDL_RWops* /*self*/, void* /*to*/, size_t /*size*/, size_t /*count*/) {
        return size_t{0};
    };
    // SDL counts in objects, not bytes: a size of 4 and a count of 10 append 40 bytes and return
    // 10.
    collector->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(from), size * count);
        return count;
    };
    collector->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return collector;
}

// All or nothing, where it can be: what a failed write leaves of a file is removed, but a device
// such as /dev/full is left alone.
void WriteWhole(const std::string& file, std::string_view bytes) {
    // O_TRUNC empties an existing file at once, so its old contents are gone even if a later write
    // fails.
    const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    const auto fail = [&] {
        // Saved first, since lstat and unlink can change errno.
        const int error = errno;
        struct stat status {};
        // If the file could not be opened, nothing was written and whatever has that name stays.
        // lstat does not follow a symbolic link, so a link is not a regular file here and is kept
        // too.
        if (out.IsOpen() && lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            unlink(file.c_str());
        }
        throw std::system_error(error, std::generic_category(), "cannot write " + file);
    };
    if (!out.IsOpen()) {
        fail();
    }
    // write may take fewer bytes than it is given: if 4 of 10 go out, the next round offers the
    // other 6.
    while (!bytes.empty()) {
        const ssize_t written = write(out.Get(), bytes.data(), bytes.size());
        if (written <= 0) {
            fail();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

class Replay {
public:
    explicit Replay(const Options& options)
        : storage(OpenStorage(options)), game(options.size.value_or(kDesignSize), *storage) {}

    void Execute(const std::string& line) {
        static const std::map<std::string, TouchPhase> kPhases{
            {"down", TouchPhase::kBegan}, {"move", TouchPhase::kMoved}, {"up", TouchPhase::kEnded}};

        std::istringstream words(line);
        std::string command;
        // A blank line does nothing, though main still counts it.
        if (!(words >> command)) {
            return;
        }
        if (const auto phase = kPhases.find(command); phase != kPhases.end()) {
            Vec2 location;
            Expect(ReadAll(words, location.x, location.y), command + " X Y");
            game.Finger(phase->second, location);
        } else if (command == "wait") {
            double seconds = 0;
            Expect(ReadAll(words, seconds) && seconds >= 0 && seconds <= kLongestWait,
                   "wait SECONDS");
            game.Wait(std::chrono::duration<double>(seconds));
        } else if (command == "shot") {
            std::string file;
            // Takes the rest of the line, so a name may have spaces inside it. With nothing after
            // the command, getline fails.
            Expect(!std::getline(words >> std::ws, file).fail(), "shot FILE");
            Shoot(file.substr(0, file.find_last_not_of(" \t\r") + 1));
        } else if (command == "state") {
            Expect(ReadAll(words), "state");
            // endl flushes, so a program at the other end of a pipe can read the answer before it
            // sends more.
            std::cout << TakeState(game) << std::endl;
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
    }

private:
    static std::unique_ptr<SettingsStorage> OpenStorage(const Options& options) {
        if (options.settingsFile) {
            return std::make_unique<SettingsFile>(*options.settingsFile);
        }
        return std::make_unique<MemoryStorage>();
    }

    // True if the rest of the line is these values and nothing more.
    static bool ReadAll(std::istream& words, auto&... values) {
        // Reads from left to right, then tries for one word more. For two numbers "1 2" passes,
        // while "1" and "1 2 3" fail; with no values, any further word fails.
        std::string extra;
        return (words >> ... >> values) && !(words >> extra);
    }

    static void Expect(bool wellFormed, const std::string& form) {
        if (!wellFormed) {
            throw std::invalid_argument("expected '" + form + "'");
        }
    }

    void Shoot(const std::string& file) {
        // Opening a renderer takes longer than most replays, so it waits for the first shot.
        if (!window) {
            Window::UseOffscreenDriver();
            // Set before the window opens, so that SDL does not turn SIGINT and SIGTERM into quit
            // events, and Ctrl-C still ends the replay.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            window.emplace(game.assets, game.view.size).Open(game.view.title, game.view.attributes);
        }
        std::string png;
        // SDL_FALSE keeps SDL_image from closing the collector, which the pointer from
        // OpenCollector already owns.
        if (IMG_SavePNG_RW(window->Capture(game.director.Compose()).get(), OpenCollector(png).get(),
                           SDL_FALSE) != 0) {
            ThrowSdlError("cannot encode " + file);
        }
        WriteWhole(file, png);
    }

    // Members are built in this order and destroyed in reverse: game is built from *storage, so
    // storage must come first, and window goes before sdl does.
    SdlService sdl{SDL_Quit};
    std::unique_ptr<SettingsStorage> storage;
    HeadlessGame game;
    std::optional<Window> window;
};

}  // namespace
}  // namespace lexipond

int main(int argc, char** argv) {
    int lineNumber = 0;
    try {
        const lexipond::Options options = lexipond::ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << lexipond::kUsage;
            return 0;
        }
        lexipond::Replay replay(options);
        for (std::string line; std::getline(std::cin, line);) {
            ++lineNumber;
            replay.Execute(line);
        }
        return 0;
    } catch (const std::exception& error) {
        // Zero means that the options or the setup failed before a command was read, so there is
        // no line to name.
        const std::string where = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : "";
        std::cerr << "replay: " << where << error.what() << '\n';
        return 1;
    }
}
