#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "engine/setting_change.h"

namespace lexipond {

// The values kept in a storage, as lines of `key=value` that a person may edit: blanks around the
// key and the value, a carriage return at a line's end and a byte order mark before the first
// line mean nothing, and the last line needs no line end. Keys are letters, digits and
// underscores. A key that is absent, damaged or of the other type reads as 0 or false. A save
// writes each value in the place of its line and keeps every other line, and the mark, as they
// stand. Only the first `kLongestText` bytes are read: a longer text is never written over, a
// change that would make the text longer is not written, and such changes last for the run.
// Other games may share the storage: each read sees what is stored now, and each change keeps
// what the others stored. Every call may wait for the storage.
class Settings {
public:
    // The game writes a few short lines, and a person by hand not many more. Not reading further
    // keeps the launch quick however large the file has grown, and a text that goes further is
    // never written over, lest what lies beyond be lost.
    static constexpr std::size_t kLongestText = std::size_t{1024} * 1024;

    explicit Settings(SettingsStorage& storage);

    bool GetBool(std::string_view key) { return Get<bool>(key); }
    std::int32_t GetInt(std::string_view key) { return Get<std::int32_t>(key); }
    // What is stored now, with the changes that are not.
    const SettingValues& All();
    // As they were when last read or changed.
    const SettingValues& Values() const { return values; }

    // A changed value is stored before these return. If that fails it still holds for this run,
    // over what is stored. While what is stored cannot be read it is never written over, and once
    // it can be, it replaces what was changed meanwhile.
    void SetBool(std::string_view key, bool value) {
        Store({std::string(key), SettingValue(value)});
    }
    void SetInt(std::string_view key, std::int32_t value) {
        Store({std::string(key), SettingValue(value)});
    }
    // Returns what the count makes of the number stored.
    std::int32_t ChangeInt(std::string_view key, Count count) {
        Store({std::string(key), count});
        return ValueOf<std::int32_t>(values, key);
    }
    void Store(const SettingChange& change) {
        Make(change);
        Flush();
    }

    // Takes a change in, made over what is stored now, to be stored at the next flush. Until it
    // is stored, it is made again over whatever is stored.
    void Make(const SettingChange& change);
    // Tries to store what is not yet stored.
    void Flush();
    // The keys of the changes that are not yet stored.
    std::vector<std::string> Unstored() const;

private:
    // A line as it was read, and the key that it gives a value or tries to.
    struct Line {
        std::string text;
        std::string key;
    };

    template <class T>
    T Get(std::string_view key) {
        return ValueOf<T>(All(), key);
    }

    // False when what is stored cannot be read; the values are then left as they were.
    bool Read();
    void ReadLine(std::string_view line);
    // The lines read, each value in the place of its line.
    std::string Text() const;

    SettingsStorage& storage;
    // The byte order mark that the text began with, if it did.
    std::string_view mark;
    std::vector<Line> lines;
    SettingValues values;
    // Changes that are not yet stored, in order, which are made again over each read.
    std::map<std::string, std::vector<SettingChange>, std::less<>> unsaved;
    // Whether what is stored could be read when last tried, and whether it was read whole.
    bool readable = true;
    bool whole = true;
};

}  // namespace lexipond
