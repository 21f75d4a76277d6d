#include "engine/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <utility>

namespace lexipond {
namespace {

// No entry that the game writes is longer.
constexpr std::size_t kLongestLine = 128;

// Some editors begin a text with it. It belongs to the text rather than to its first line.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool IsKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::optional<SettingValue> ParseValue(std::string_view text) {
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

std::string ToString(const SettingValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return std::to_string(std::get<std::int32_t>(value));
}

std::string Entry(const std::string& key, const SettingValue& value) {
    return key + '=' + ToString(value) + '\n';
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t";
    const std::size_t first = text.find_first_not_of(kBlank);
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(kBlank) + 1 - first);
}

}  // namespace

Settings::Settings(SettingsStorage& storage) : storage(storage) { Read(); }

const SettingValues& Settings::All() {
    if (storage.Changed()) {
        Read();
    }
    return values;
}

bool Settings::Read() {
    // One byte more tells a text that ends at the limit from one that goes on.
    const std::optional<std::string> text = storage.Read(kLongestText + 1);
    if (!text) {
        readable = false;
        return false;
    }
    if (!std::exchange(readable, true)) {
        // They were made without knowing what is stored, so what is stored wins.
        unsaved.clear();
    }
    lines.clear();
    values.clear();
    // A text that goes on is cut at the limit, and so is its last line: "Coin=12" may be what is
    // left of "Coin=125". A last line of a text that ends is whole, with or without its line end.
    whole = text->size() <= kLongestText;
    std::string_view rest = std::string_view(*text).substr(0, kLongestText);
    mark = rest.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view();
    for (rest.remove_prefix(mark.size()); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos && !whole) {
            break;
        }
        ReadLine(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    for (const auto& [key, changes] : unsaved) {
        for (const SettingChange& change : changes) {
            lexipond::Make(values, change);
        }
    }
    return true;
}

void Settings::ReadLine(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t equals = line.find('=');
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (equals == std::string_view::npos || !IsKey(key)) {
        lines.push_back({.text = std::string(line), .key = {}});
        return;
    }
    lines.push_back({.text = std::string(line), .key = std::string(key)});
    // Judged as the game would write it, without the blanks that a person may leave.
    const std::string_view written = Trimmed(line.substr(equals + 1));
    const auto value = ParseValue(written);
    if (value && key.size() + 1 + written.size() <= kLongestLine) {
        values.insert_or_assign(std::string(key), *value);
    }
}

std::string Settings::Text() const {
    std::set<std::string_view> placed;
    for (const Line& line : lines) {
        if (values.contains(line.key)) {
            placed.insert(line.key);
        }
    }
    std::string text(mark);
    // A value without a line goes where the game, which writes its values in the order of their
    // keys, would have written it.
    auto next = values.begin();
    const auto addNew = [&](const auto& goesBefore) {
        for (; next != values.end() && goesBefore(next->first); ++next) {
            if (!placed.contains(next->first)) {
                text += Entry(next->first, next->second);
            }
        }
    };
    std::set<std::string_view> written;
    for (const Line& line : lines) {
        const auto found = values.find(line.key);
        if (found == values.end()) {
            text += line.text + '\n';
        } else if (written.insert(found->first).second) {
            addNew([&](const std::string& key) { return key < found->first; });
            text += Entry(found->first, found->second);
        }
    }
    addNew([](const std::string&) { return true; });
    return text;
}

void Settings::Make(const SettingChange& change) {
    const SettingValues& current = All();
    const auto found = current.find(change.key);
    const SettingValue value = change.Of(found != current.end() ? &found->second : nullptr);
    if (found != current.end() && found->second == value) {
        return;
    }
    values.insert_or_assign(change.key, value);
    std::vector<SettingChange>& changes = unsaved[change.key];
    if (change.Replaces()) {
        changes.clear();
    }
    changes.push_back(change);
}

std::vector<std::string> Settings::Unstored() const {
    std::vector<std::string> keys;
    for (const auto& [key, changes] : unsaved) {
        keys.push_back(key);
    }
    return keys;
}

void Settings::Flush() {
    if (unsaved.empty()) {
        return;
    }
    storage.WhileLocked([this] {
        // Another game may have changed the values since they were last read, and what cannot be
        // read, or read whole, is never written over.
        if (!Read()) {
            return;
        }
        // What is written must be read back whole.
        const std::string text = whole ? Text() : std::string();
        if (!whole || text.size() > kLongestText) {
            storage.TooLong();
        } else if (storage.Write(text)) {
            unsaved.clear();
        }
    });
}

}  // namespace lexipond
