// A library of a host's own, beside the game's. It starts the game up and asks what is installed.
#include <cstdlib>

#include "engine/application.h"
#include "engine/host.h"
#include "library/lexipond.h"

extern "C" int SeesWhatStartUpInstalled() {
    lexipond::StartUpWithoutJava();
    return lexipond::Application::Installed() != nullptr && lexipond::Host::Installed() != nullptr
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
