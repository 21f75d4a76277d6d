#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services.h"

namespace lexipond {

// Values that are kept between runs, as lines of `key=value` that a person may edit: blanks
// around the key and the value, a carriage return at a line's end and a byte order mark before
// the first line mean nothing, and the last line needs no line end. Keys are letters, digits and
// underscores. A key that is absent, damaged or of the other type reads as 0 or false. A save
// writes each value in the place of its line and keeps every other line, and the mark, as they
// stand. Only the first `kLongestText` bytes are read: a longer text is never written over, a
// change that would make the text longer is not written, and such changes last for the run.
// Other games may share the storage: each read sees what is stored now, and each change keeps
// what the others stored.
class Settings {
public:
    using Value = std::variant<bool, std::int32_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The game writes a few short lines, and a person by hand not many more. Not reading further
    // keeps the launch quick however large the file has grown, and a text that goes further is
    // never written over, lest what lies beyond be lost.
    static constexpr std::size_t kLongestText = std::size_t{1024} * 1024;

    explicit Settings(SettingsStorage& storage);

    bool GetBool(std::string_view key) { return Get<bool>(key); }
    std::int32_t GetInt(std::string_view key) { return Get<std::int32_t>(key); }
    const Values& All();

    // A changed value is stored before these return. If that fails it still holds for this run,
    // over what is stored. While what is stored cannot be read it is never written over, and once
    // it can be, it replaces what was changed meanwhile.
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    // Stores what `change` makes of the number stored at the moment of storing, so that a count
    // keeps what other games added meanwhile, and returns what it now holds. Until it can be
    // stored, it is made anew of whatever is stored.
    std::int32_t ChangeInt(std::string_view key,
                           const std::function<std::int32_t(std::int32_t)>& change);

    // Tries again to store what could not be stored.
    void Flush();

private:
    // What a change makes of the value before it, which may be absent.
    using Change = std::function<Value(const Value*)>;

    // A line as it was read, and the key that it gives a value or tries to.
    struct Line {
        std::string text;
        std::string key;
    };

    template <class T>
    T Get(std::string_view key) {
        return Of<T>(All(), key);
    }

    template <class T>
    static T Of(const Values& values, std::string_view key) {
        const auto found = values.find(key);
        const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : T{};
    }

    void Set(std::string_view key, Value value);
    // `replaces` says that the change makes the same whatever came before it.
    void Make(std::string_view key, const Change& change, bool replaces);
    // False when what is stored cannot be read; the values are then left as they were.
    bool Read();
    void ReadLine(std::string_view line);
    // The lines read, each value in the place of its line.
    std::string Text() const;

    SettingsStorage& storage;
    // The byte order mark that the text began with, if it did.
    std::string_view mark;
    std::vector<Line> lines;
    Values values;
    // Changes that are not yet stored, in order, which are made again over each read.
    std::map<std::string, std::vector<Change>, std::less<>> unsaved;
    // Whether what is stored could be read when last tried, and whether it was read whole.
    bool readable = true;
    bool whole = true;
};

}  // namespace lexipond
