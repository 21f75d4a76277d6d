#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/services.h"

namespace lexipond {

// Keeps the settings in a file that is never seen half written. The first failure to read or to
// write it is reported on stderr.
class SettingsFile final : public SettingsStorage {
public:
    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    std::optional<std::string> Read(std::size_t limit) override;
    bool Write(std::string_view text) override;

private:
    std::nullopt_t Unreadable(int error);
    void Warn(std::string_view failure, std::error_code error);

    std::filesystem::path path;
    bool warned = false;
};

}  // namespace lexipond
