#pragma once

#include <unistd.h>

namespace lexipond {

// Owns the result of open() or dup(), which may be a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (IsOpen()) {
            close(descriptor);
        }
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace lexipond
