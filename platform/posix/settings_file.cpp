#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/posix/file_descriptor.h"

namespace lexipond {
namespace {

namespace fs = std::filesystem;

void ThrowErrnoUnless(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

// Made afresh, so that nothing planted at its name is written through, and with the given
// permissions from its first byte, lest the text be open to more eyes than before for a moment.
void WriteAndSync(const fs::path& path, std::string_view text, std::optional<mode_t> permissions) {
    constexpr int kFresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const mode_t mode = permissions.value_or(0666);
    int made = open(path.c_str(), kFresh, mode);
    if (made < 0 && errno == EEXIST) {
        // The name is this process's own, so whatever has it was left by a killed game that had
        // the same process id, or planted.
        unlink(path.c_str());
        made = open(path.c_str(), kFresh, mode);
    }
    const FileDescriptor file(made);
    ThrowErrnoUnless(file.IsOpen());
    ThrowErrnoUnless(!permissions || fchmod(file.Get(), *permissions) == 0);
    while (!text.empty()) {
        const ssize_t written = write(file.Get(), text.data(), text.size());
        ThrowErrnoUnless(written >= 0);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    ThrowErrnoUnless(fsync(file.Get()) == 0);
}

// A file system without a lock service answers so, and games there cannot keep each other out.
bool CannotLock(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

enum class Replacing { kReplaced, kRefused, kHeld };

// A save's own name for its temporary file, for two copies of the game may be storing at once.
const std::string kTemporary = ".new-";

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

// Nothing is replaced when `mayReplace` says no once the text is written, or while another game
// is putting its own text in place or another program holds a lock on the file.
Replacing Replace(const fs::path& target, std::string_view text,
                  const std::function<bool()>& mayReplace) {
    // The player may have kept the file from others' eyes.
    std::optional<mode_t> permissions;
    if (struct stat old{}; stat(target.c_str(), &old) == 0) {
        permissions = old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    }

    const fs::path temporary = fs::path(target) += kTemporary + std::to_string(getpid());
    try {
        WriteAndSync(temporary, text, permissions);
        // Games that replace the file hold a lock on it from `mayReplace` to the rename, so that
        // what it found still holds when the text is in place.
        const FileDescriptor old(open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        const bool held =
            old.IsOpen() && flock(old.Get(), LOCK_EX | LOCK_NB) != 0 && !CannotLock(errno);
        if (held || !mayReplace()) {
            fs::remove(temporary);
            return held ? Replacing::kHeld : Replacing::kRefused;
        }
        fs::rename(temporary, target);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }

    // Makes the rename itself last. Some file systems cannot, and the file is sound regardless.
    const FileDescriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    fsync(folder.Get());
    return Replacing::kReplaced;
}

// Games save only while they hold the lock, so a temporary file that is there then was left by a
// save that was killed.
void RemoveLeftovers(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTemporary;
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            std::ranges::all_of(name.substr(prefix.size()),
                                [](char c) { return c >= '0' && c <= '9'; })) {
            unlink(entry->path().c_str());
        }
    }
}

// Long enough for another game to store its change, short enough not to seem to hang.
constexpr auto kLockWait = std::chrono::milliseconds(1500);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

// Beside the file rather than on it, for each write puts another file in its place.
fs::path LockBeside(const fs::path& target) { return fs::path(target) += ".lock"; }

enum class Locking { kTaken, kGone, kUnsupported, kFailed };

// Whether the open file is still the one at `name`, rather than one that was deleted.
bool IsAtItsName(int file, const fs::path& name) {
    struct stat open {};
    struct stat named {};
    return fstat(file, &open) == 0 && open.st_nlink > 0 && lstat(name.c_str(), &named) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Tries for the lock until `giveUp`; it lasts until the file is closed. Something other than a
// file at its name is not the game's, and a pipe there would never let it be opened. A lock on a
// file that was deleted meanwhile keeps out none of the games that open the name after: it is
// gone, and the file now at the name must be locked instead. Where the file system cannot lock
// at all, nothing is taken.
Locking Lock(const FileDescriptor& file, const fs::path& name,
             std::chrono::steady_clock::time_point giveUp) {
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return Locking::kFailed;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EOPNOTSUPP;
        return Locking::kFailed;
    }
    while (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (CannotLock(errno)) {
            return Locking::kUnsupported;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return Locking::kFailed;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            errno = EWOULDBLOCK;
            return Locking::kFailed;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    return IsAtItsName(file.Get(), name) ? Locking::kTaken : Locking::kGone;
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

bool SettingsFile::HasAPlace() {
    if (nowhere.empty()) {
        return true;
    }
    if (!std::exchange(warned, true)) {
        std::cerr << "lexipond: cannot save the settings, for " << nowhere << "; " << kForThisRun
                  << '\n';
    }
    return false;
}

bool SettingsFile::WhileLocked(const std::function<void()>& change) {
    if (!HasAPlace()) {
        return false;
    }
    fs::path target;
    try {
        target = Target(path);
    } catch (const std::system_error& error) {
        Warn("cannot save the settings to", path, error.code().message());
        return false;
    }
    const fs::path lockPath = LockBeside(target);
    // A game that holds the lock and never lets it go would otherwise stall every change.
    const auto giveUp = std::chrono::steady_clock::now() +
                        (waitedInVain ? std::chrono::milliseconds(0) : kLockWait);
    for (;;) {
        const FileDescriptor lock(
            open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        const Locking locking = Lock(lock, lockPath, giveUp);
        const std::error_code error(errno, std::generic_category());
        if (locking == Locking::kFailed) {
            waitedInVain = error == std::errc::operation_would_block;
            Warn("cannot save the settings without locking", lockPath,
                 waitedInVain ? "another program holds it" : error.message());
            return false;
        }
        if (locking == Locking::kUnsupported) {
            SayUnlocked(lockPath, error);
        }
        if (locking != Locking::kGone) {
            RemoveLeftovers(target);
            changing = true;
            change();
            changing = false;
            // A lock deleted while the change ran let another game in: the change was not
            // stored, and is made again over what that game stored.
            if (!std::exchange(anotherGameCameIn, false)) {
                waitedInVain = false;
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            waitedInVain = true;
            SayNotStored(locking == Locking::kGone, lockPath);
            return false;
        }
        if (fileHeld) {
            std::this_thread::sleep_for(kLockRetry);
        }
    }
}

void SettingsFile::SayUnlocked(const fs::path& lockPath, std::error_code error) {
    if (!std::exchange(saidUnlocked, true)) {
        std::cerr << "lexipond: cannot lock " << lockPath << " (" << error.message()
                  << "); the settings are stored without it, and games that share them may "
                     "lose a change\n";
    }
}

void SettingsFile::SayNotStored(bool lockGone, const fs::path& lockPath) {
    if (lockGone) {
        Warn("cannot save the settings without locking", lockPath, "someone keeps deleting it");
    } else {
        Warn("cannot save the settings to", path,
             std::exchange(fileHeld, false) ? "another program keeps them locked"
                                            : "others kept changing them");
    }
}

bool SettingsFile::Write(std::string_view text) {
    if (!HasAPlace()) {
        return false;
    }
    try {
        const fs::path target = Target(path);
        // A change starts from what it read, so it must not replace what another game stored
        // since.
        const Replacing replacing = Replace(target, text, [&] { return !changing || !Changed(); });
        if (replacing == Replacing::kReplaced) {
            seen = StampNow();
        }
        anotherGameCameIn = changing && replacing != Replacing::kReplaced;
        fileHeld = replacing == Replacing::kHeld;
        return replacing == Replacing::kReplaced;
    } catch (const std::system_error& error) {
        // A game let in by a deleted lock may have taken the text for a killed save's, and
        // removed it.
        anotherGameCameIn = changing && error.code() == std::errc::no_such_file_or_directory;
        if (!anotherGameCameIn) {
            Warn("cannot save the settings to", path, error.code().message());
        }
        return false;
    }
}

void SettingsFile::TooLong() {
    Warn("cannot save the settings to", path,
         std::make_error_code(std::errc::file_too_large).message(), kForThisRun);
}

std::nullopt_t SettingsFile::Unreadable(int error) {
    // What is stored wins once it can be read again.
    Warn("cannot read the settings in", path,
         std::error_code(error, std::generic_category()).message(), kForThisRun);
    return std::nullopt;
}

void SettingsFile::Warn(std::string_view failure, const std::filesystem::path& file,
                        std::string_view reason, std::string_view outlook) {
    if (!std::exchange(warned, true)) {
        std::cerr << "lexipond: " << failure << ' ' << file << " (" << reason << "); " << outlook
                  << '\n';
    }
}

}  // namespace lexipond
