/*
 * Runs the game from a command line: reads the options, installs the application and plays until
 * Play returns the exit code.
 */
#include <iostream>
#include <stdexcept>

#include "library/lexipond.h"

namespace {

constexpr int kExitBadArguments = 2;

constexpr const char* kUsage = R"(Usage: lexipond [--size WxH] [--settings FILE]

Spell the hidden words by drawing the mouse or a finger across the letter tiles.

  --size WxH       the size of the window; by default it is portrait and fits the display
  --settings FILE  where the coins are kept; by default ~/.local/share/Lexipond/settings.txt
  --help           show this text
)";

}  // namespace

int main(int argc, char** argv) {
    try {
        const lexipond::Options options = lexipond::ParseOptions({argv + 1, argv + argc});
        // Help is answered before anything is started.
        if (options.help) {
            std::cout << kUsage;
            return 0;
        }
        // Must come before Play, which needs the start-up done.
        lexipond::StartUpWithoutJava();
        return lexipond::Play(options);
    } catch (const std::invalid_argument& error) {
        // An invalid_argument that escapes from Play ends here too, with the same exit code.
        std::cerr << "lexipond: " << error.what() << '\n';
        return kExitBadArguments;
    }
}
