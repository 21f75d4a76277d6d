#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/posix/file_descriptor.h"

namespace lexipond {

// A process that locks `file`, made if it is missing, and is stopped while it holds the lock, as
// a game stopped in the middle of a save would be. It holds it until it is killed.
inline pid_t HoldLockStopped(const std::filesystem::path& file) {
    const pid_t holder = fork();
    if (holder == 0) {
        const FileDescriptor lock(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
        if (flock(lock.Get(), LOCK_EX) == 0) {
            raise(SIGSTOP);
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(holder, &status, WUNTRACED);
    EXPECT_TRUE(holder > 0 && WIFSTOPPED(status));
    return holder;
}

// Kills the holder, whoever's child it is, and returns once the lock on `file` is free.
inline void KillHolder(pid_t holder, const std::filesystem::path& file) {
    kill(holder, SIGKILL);
    const FileDescriptor lock(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    flock(lock.Get(), LOCK_EX);
    flock(lock.Get(), LOCK_UN);
}

}  // namespace lexipond
