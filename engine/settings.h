#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services.h"

namespace lexipond {

// Values that are kept between runs, as lines of `key=value`. Keys are letters, digits and
// underscores. A key that is absent, damaged or of the other type reads as 0 or false; whatever
// lies beyond the first 64 KiB counts as damaged. Other games may share the storage: each read
// sees what is stored now, and each change keeps what the others stored.
class Settings {
public:
    using Value = std::variant<bool, std::int32_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Settings(SettingsStorage& storage);

    bool GetBool(std::string_view key) { return Get<bool>(key); }
    std::int32_t GetInt(std::string_view key) { return Get<std::int32_t>(key); }
    const Values& All();

    // A changed value is stored before these return. If that fails it still holds for this run,
    // over what is stored. While what is stored cannot be read it is never written over, and once
    // it can be, it replaces what was changed meanwhile.
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

    // Tries again to store what could not be stored.
    void Flush();

private:
    template <class T>
    T Get(std::string_view key) {
        const Values& current = All();
        const auto found = current.find(key);
        const T* value = found != current.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : T{};
    }

    void Set(std::string_view key, Value value);
    // False when what is stored cannot be read; the values are then left as they were.
    bool Read();
    void ReadEntry(std::string_view line);

    SettingsStorage& storage;
    Values values;
    // Changes that are not yet stored, which hold over what is read.
    Values unsaved;
    // Whether what is stored could be read when last tried.
    bool readable = true;
};

}  // namespace lexipond
