#pragma once

#include <filesystem>
#include <utility>

#include "engine/services.h"

namespace lexipond {

// Keeps the settings in a file that is never seen half written. The first failure to write it
// is reported on stderr.
class SettingsFile final : public SettingsStorage {
public:
    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    std::unique_ptr<std::istream> Read() override;
    bool Write(std::string_view text) override;

private:
    std::filesystem::path path;
    bool warned = false;
};

}  // namespace lexipond
