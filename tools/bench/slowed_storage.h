#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/duration.h"
#include "platform/posix/settings_file.h"

namespace lexipond {

// A settings file on a disk whose every sync takes `extra` longer, as a phone's flash may under
// load. A write syncs twice: the text, and then its folder for the rename.
class SlowedStorage final : public SettingsStorage {
public:
    SlowedStorage(std::filesystem::path path, Duration extra)
        : file(std::move(path)), extra(extra) {}

    std::optional<std::string> Read(std::size_t limit) override { return file.Read(limit); }
    bool Changed() override { return file.Changed(); }
    bool WhileLocked(const std::function<void()>& change) override {
        return file.WhileLocked(change);
    }
    bool Write(std::string_view text) override {
        const bool written = file.Write(text);
        std::this_thread::sleep_for(2 * extra);
        return written;
    }
    void TooLong() override { file.TooLong(); }

private:
    SettingsFile file;
    Duration extra;
};

}  // namespace lexipond
