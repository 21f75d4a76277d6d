#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "platform/posix/file_descriptor.h"

namespace lexipond {

// Discards what is written to stderr while it lives. Drivers and decoders chatter there about
// everything they try, which would bury the one line that tells the player what is wrong.
class QuietStderr {
public:
    QuietStderr() {
        const FileDescriptor sink(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (saved.IsOpen() && sink.IsOpen()) {
            dup2(sink.Get(), STDERR_FILENO);
        }
    }

    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

    ~QuietStderr() {
        if (saved.IsOpen()) {
            dup2(saved.Get(), STDERR_FILENO);
        }
    }

private:
    FileDescriptor saved{dup(STDERR_FILENO)};
};

}  // namespace lexipond
