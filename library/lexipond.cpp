#include "library/lexipond.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/start_up.h"
#include "platform/jni/java_host.h"
#include "platform/sdl/sdl_game.h"

namespace lexipond {
namespace {

void StartUp(JavaVM* machine) {
    static JavaHost host(nullptr);
    host = JavaHost(machine);
    Host::Install(&host);
    StartUpHook();
}

}  // namespace

void StartUpWithoutJava() { StartUp(nullptr); }

int Play(const Options& options) {
    try {
        Application* const application = Application::Installed();
        if (application == nullptr) {
            throw std::logic_error("the library has not been started up");
        }
        const SdlService sdl(SDL_Quit);
        SdlGame(*application, options).loop.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lexipond: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace lexipond

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    lexipond::StartUp(vm);
    return lexipond::JavaHost::kJniVersion;
}

int LexipondMain(int /*argc*/, char** /*argv*/) { return lexipond::Play({}); }
