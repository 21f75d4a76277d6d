#include "platform/sdl/mixer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/posix/file_descriptor.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

// What a mixer that opens and closes says on stderr.
std::string SaidByAMixer(const TempFolder& folder) {
    const FileDescriptor saved(dup(STDERR_FILENO));
    {
        const FileDescriptor said(
            open((folder.path / "said").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        dup2(said.Get(), STDERR_FILENO);
        const AssetFiles assets;
        const Mixer mixer(assets);
        dup2(saved.Get(), STDERR_FILENO);
    }
    return folder.Read("said");
}

// Without a sound device the game plays silently, and says once why.
TEST(Mixer, SaysOnceWhyThereIsNoSound) {
    struct Case {
        const char* driver;
        // Whether it can play.
        bool plays;
    };
    const TempFolder folder;
    // A sound server that is not there, and a device that cannot be opened.
    setenv("PULSE_SERVER", "unix:/nonexistent/pulse", /*overwrite=*/1);
    setenv("SDL_DISKAUDIOFILE", (folder.path / "missing/sound.raw").c_str(), /*overwrite=*/1);
    for (const Case& given : std::vector<Case>{
             {"none-such", false}, {"pulseaudio", false}, {"disk", false}, {"dummy", true}}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, given.driver, SDL_HINT_OVERRIDE);
        const std::string said = SaidByAMixer(folder);
        if (given.plays) {
            EXPECT_EQ(said, "") << given.driver;
        } else {
            EXPECT_THAT(said, testing::MatchesRegex(
                                  "lexipond: cannot play sound \\([^\n]+\\); the game plays on "
                                  "silently\n"))
                << given.driver;
        }
    }
    unsetenv("PULSE_SERVER");
    unsetenv("SDL_DISKAUDIOFILE");
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace lexipond
