#include "engine/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace lexipond {
namespace {

// No entry that the game writes is longer.
constexpr std::size_t kLongestLine = 128;

// The game writes a few short lines, so anything further is damaged. Not reading it keeps the
// launch quick however large the file has grown.
constexpr std::size_t kLongestText = std::size_t{64} * 1024;

bool IsKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::optional<Settings::Value> ParseValue(std::string_view text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    std::int32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::string ToString(const Settings::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return std::to_string(std::get<std::int32_t>(value));
}

}  // namespace

Settings::Settings(SettingsStorage& storage) : storage(storage) { Read(); }

const Settings::Values& Settings::All() {
    if (storage.Changed()) {
        Read();
    }
    return values;
}

bool Settings::Read() {
    const std::optional<std::string> text = storage.Read(kLongestText);
    if (!text) {
        readable = false;
        return false;
    }
    if (!std::exchange(readable, true)) {
        // They were made without knowing what is stored, so what is stored wins.
        unsaved.clear();
    }
    values.clear();
    // Only a line that reaches its end counts: "Coin=12" may be what is left of "Coin=125".
    std::string line;
    for (const char c : *text) {
        if (c == '\n') {
            ReadEntry(line);
            line.clear();
        } else if (c != '\r' && line.size() <= kLongestLine) {
            line += c;
        }
    }
    for (const auto& [key, value] : unsaved) {
        values.insert_or_assign(key, value);
    }
    return true;
}

void Settings::ReadEntry(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.size() > kLongestLine) {
        return;
    }
    const std::string_view key = line.substr(0, equals);
    if (const auto value = ParseValue(line.substr(equals + 1)); value && IsKey(key)) {
        values.insert_or_assign(std::string(key), *value);
    }
}

void Settings::Set(std::string_view key, Value value) {
    const Values& current = All();
    if (const auto found = current.find(key); found == current.end() || found->second != value) {
        values.insert_or_assign(std::string(key), value);
        unsaved.insert_or_assign(std::string(key), value);
        Flush();
    }
}

void Settings::Flush() {
    if (unsaved.empty()) {
        return;
    }
    storage.WhileLocked([this] {
        // Another game may have changed other values since they were last read, and what cannot
        // be read is never written over.
        if (!Read()) {
            return;
        }
        std::string text;
        for (const auto& [key, value] : values) {
            text += key + '=' + ToString(value) + '\n';
        }
        if (storage.Write(text)) {
            unsaved.clear();
        }
    });
}

}  // namespace lexipond
