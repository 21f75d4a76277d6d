/*
 * Tries the two folders in order, takes the first without a fault, and hands on the reasons when
 * both have one.
 */
#include "platform/posix/default_settings_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lexipond {
namespace {

namespace fs = std::filesystem;

bool IsUnset(const char* value) { return value == nullptr || *value == '\0'; }

// What is wrong with a variable that names no folder, or nothing when it names one.
std::string Fault(std::string_view name, const char* value) {
    // Comes first because a path cannot be built from null, and an empty value would otherwise be
    // reported as not absolute.
    if (IsUnset(value)) {
        return std::string(name) + " is not set";
    }
    if (!fs::path(value).is_absolute()) {
        return std::string(name) + " (\"" + value + "\") is not an absolute path";
    }
    return {};
}

}  // namespace

SettingsFile DefaultSettingsFile(const char* dataHome, const char* home) {
    const fs::path inFolder = fs::path("Lexipond") / "settings.txt";
    const std::string dataHomeFault = Fault("XDG_DATA_HOME", dataHome);
    if (dataHomeFault.empty()) {
        return SettingsFile(dataHome / inFolder);
    }
    const std::string homeFault = Fault("HOME", home);
    if (homeFault.empty()) {
        return SettingsFile(fs::path(home) / ".local" / "share" / inFolder);
    }
    // Two unset variables share one phrase. Otherwise both faults are joined, as in: XDG_DATA_HOME
    // is not set and HOME ("games") is not an absolute path.
    return SettingsFile(SettingsFile::Nowhere{
        .missing = IsUnset(dataHome) && IsUnset(home) ? "neither XDG_DATA_HOME nor HOME is set"
                                                      : dataHomeFault + " and " + homeFault});
}

}  // namespace lexipond
