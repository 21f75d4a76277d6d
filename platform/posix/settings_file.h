#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/services.h"

namespace lexipond {

// Keeps the settings in a file that is never seen half written. Games that share the file take
// turns with a lock on a second file beside it, which a change waits a while for; after a wait
// in vain, changes only try for it until one takes it. Where the file system cannot lock, they
// store without it. A change replaces only the file that it was made from, and is made again over
// another. The first failure to read, to lock or to write is reported on stderr.
class SettingsFile final : public SettingsStorage {
public:
    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    // Where the settings have nowhere to go, for `missing`: nothing is stored, and the first
    // change says why.
    struct Nowhere {
        std::string missing;
    };
    explicit SettingsFile(Nowhere nowhere) : nowhere(std::move(nowhere.missing)) {}

    std::optional<std::string> Read(std::size_t limit) override;
    bool Changed() override;
    bool WhileLocked(const std::function<void()>& change) override;
    bool Write(std::string_view text) override;
    void TooLong() override;

private:
    // Tells one state of the file from another: a file put in its place is another inode, and
    // one changed in place has another size or time. A missing file has the empty stamp.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;

        bool operator==(const Stamp&) const = default;
    };

    Stamp StampNow() const;
    std::nullopt_t Unreadable(int error);
    // False, having said so once, where there is nowhere to store.
    bool HasAPlace();
    void SayUnlocked(const std::filesystem::path& lockPath, std::error_code error);
    // After trying in vain until it gave up.
    void SayNotStored(bool lockGone, const std::filesystem::path& lockPath);
    // What becomes of the changes that could not be stored.
    static constexpr std::string_view kForThisRun = "they will last for this run only";
    static constexpr std::string_view kTriedAgain =
        "they are kept for this run, and the next save tries again";
    void Warn(std::string_view failure, const std::filesystem::path& file, std::string_view reason,
              std::string_view outlook = kTriedAgain);

    std::filesystem::path path;
    // Why there is no path, if there is none.
    std::string nowhere;
    // As the file was when last read or written.
    std::optional<Stamp> seen;
    // Whether the last try for the lock waited for it in vain.
    bool waitedInVain = false;
    // Whether a change runs under the lock, and whether its save found that another game came in
    // meanwhile.
    bool changing = false;
    bool anotherGameCameIn = false;
    // Whether the last save found the file itself locked by another program.
    bool fileHeld = false;
    bool warned = false;
    // Whether it was said that the file system cannot lock.
    bool saidUnlocked = false;
};

}  // namespace lexipond
