#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/posix/file_descriptor.h"

namespace lexipond {
namespace {

namespace fs = std::filesystem;

void ThrowErrnoUnless(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

// Made with the given permissions, lest the text be open to more eyes than before for a moment.
void WriteAndSync(const fs::path& path, std::string_view text, std::optional<mode_t> permissions) {
    const FileDescriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permissions.value_or(0666)));
    ThrowErrnoUnless(file.IsOpen());
    ThrowErrnoUnless(!permissions || fchmod(file.Get(), *permissions) == 0);
    while (!text.empty()) {
        const ssize_t written = write(file.Get(), text.data(), text.size());
        ThrowErrnoUnless(written >= 0);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    ThrowErrnoUnless(fsync(file.Get()) == 0);
}

// Where the settings really are, in a folder that exists.
fs::path Target(const fs::path& path) {
    // Renaming would put a file in the place of a link or of a device such as /dev/null.
    fs::path target = fs::weakly_canonical(fs::absolute(path));
    if (fs::exists(target) && !fs::is_regular_file(target)) {
        throw std::system_error(std::make_error_code(std::errc::operation_not_supported));
    }
    fs::create_directories(target.parent_path());
    return target;
}

void Replace(const fs::path& target, std::string_view text) {
    // The player may have kept the file from others' eyes.
    std::optional<mode_t> permissions;
    if (struct stat old{}; stat(target.c_str(), &old) == 0) {
        permissions = old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    }

    // A name of this process's own, for two copies of the game may be storing at once.
    const fs::path temporary = fs::path(target) += ".new-" + std::to_string(getpid());
    try {
        WriteAndSync(temporary, text, permissions);
        fs::rename(temporary, target);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }

    // Makes the rename itself last. Some file systems cannot, and the file is sound regardless.
    const FileDescriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    fsync(folder.Get());
}

// Waits for the lock, which lasts until the file is closed.
bool Lock(const FileDescriptor& file) {
    while (file.IsOpen()) {
        if (flock(file.Get(), LOCK_EX) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
    return false;
}

std::int64_t Nanoseconds(const timespec& time) {
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    return std::int64_t{time.tv_sec} * kPerSecond + time.tv_nsec;
}

}  // namespace

SettingsFile::Stamp SettingsFile::StampNow() const {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {};
    }
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = Nanoseconds(status.st_mtim),
            .changed = Nanoseconds(status.st_ctim)};
}

std::optional<std::string> SettingsFile::Read(std::size_t limit) {
    // Taken first, so that a change made while reading is seen as one.
    seen = StampNow();
    // Opening a pipe for reading waits for a writer unless it is told not to.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::string();
    }
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return Unreadable(errno);
    }
    // A pipe or a device might never end, and no game has stored anything in one.
    if (!S_ISREG(status.st_mode)) {
        return std::string();
    }
    std::string text(limit, '\0');
    std::size_t length = 0;
    while (length < limit) {
        const ssize_t got = read(file.Get(), text.data() + length, limit - length);
        if (got > 0) {
            length += static_cast<std::size_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            return Unreadable(errno);
        }
    }
    text.resize(length);
    return text;
}

bool SettingsFile::Changed() { return !seen || StampNow() != *seen; }

bool SettingsFile::WhileLocked(const std::function<void()>& change) {
    fs::path lockPath;
    try {
        // Beside the file rather than on it, for each write puts another file in its place.
        lockPath = Target(path) += ".lock";
    } catch (const std::system_error& error) {
        Warn("cannot save the settings to", path, error.code());
        return false;
    }
    const FileDescriptor lock(open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
    if (!Lock(lock)) {
        Warn("cannot save the settings without locking", lockPath,
             std::error_code(errno, std::generic_category()));
        return false;
    }
    change();
    return true;
}

bool SettingsFile::Write(std::string_view text) {
    try {
        Replace(Target(path), text);
        seen = StampNow();
        return true;
    } catch (const std::system_error& error) {
        Warn("cannot save the settings to", path, error.code());
        return false;
    }
}

std::nullopt_t SettingsFile::Unreadable(int error) {
    Warn("cannot read the settings in", path, std::error_code(error, std::generic_category()));
    return std::nullopt;
}

void SettingsFile::Warn(std::string_view failure, const std::filesystem::path& file,
                        std::error_code error) {
    if (!std::exchange(warned, true)) {
        std::cerr << "lexipond: " << failure << ' ' << file << " (" << error.message()
                  << "); they will last for this run only\n";
    }
}

}  // namespace lexipond
