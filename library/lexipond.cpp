/*
 * Starts the library and plays one game, turning a std::exception into one line on stderr and a
 * failing exit status. Start-up must come first: Play() fetches the installed application and
 * fails if there is none.
 */
#include "library/lexipond.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/start_up.h"
#include "platform/sdl/sdl_game.h"

namespace lexipond {
namespace {

// The desktop has no virtual machine to send requests to, so they do nothing.
class DesktopHost final : public Host {
public:
    void Request(const char* /*method*/) override {}
    void LogDebug(const char* tag, const char* text) override {
        std::cerr << "D/" << tag << ": " << text << '\n';
    }
};

}  // namespace

void StartUp(Host& host) {
    Host::Install(&host);
    StartUpHook();
}

void StartUpWithoutJava() {
    // Static, so that the pointer given to Host::Install() stays good after this returns.
    static DesktopHost host;
    StartUp(host);
}

int Play(const Options& options) {
    try {
        Application* const application = Application::Installed();
        if (application == nullptr) {
            throw std::logic_error("the library has not been started up");
        }
        const SdlService sdl(SDL_Quit);
        // The game is a temporary, destroyed at the end of this statement and so before `sdl`.
        SdlGame(*application, options).loop.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lexipond: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace lexipond

int LexipondMain(int /*argc*/, char** /*argv*/) { return lexipond::Play({}); }
