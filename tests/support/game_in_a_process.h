#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

namespace lexipond {

// Plays a game in a process of its own, which must end well within `seconds`, even where the game
// would wait for ever. Returns what the game said on stderr. `play` says whether it saw nothing
// wrong.
inline std::string PlayInAProcess(unsigned seconds, const std::function<bool()>& play) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        ADD_FAILURE() << "no pipe to hear the game on";
        return {};
    }
    const pid_t game = fork();
    if (game == 0) {
        alarm(seconds);
        close(ends[0]);
        const bool ready = dup2(ends[1], STDERR_FILENO) == STDERR_FILENO;
        _exit(ready && play() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    std::string said;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    EXPECT_TRUE(game > 0 && waitpid(game, &status, 0) == game && WIFEXITED(status) &&
                WEXITSTATUS(status) == EXIT_SUCCESS);
    return said;
}

}  // namespace lexipond
