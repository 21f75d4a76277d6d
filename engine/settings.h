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
// lies beyond the first 64 KiB counts as damaged.
class Settings {
public:
    using Value = std::variant<bool, std::int32_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Settings(SettingsStorage& storage);

    bool GetBool(std::string_view key) const { return Get<bool>(key); }
    std::int32_t GetInt(std::string_view key) const { return Get<std::int32_t>(key); }
    const Values& All() const { return values; }

    // A changed value is stored before these return. If that fails, or the stored values could
    // not be read, it still holds for this run.
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

    // Tries again to store what could not be stored.
    void Flush();

private:
    template <class T>
    T Get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : T{};
    }

    void Set(std::string_view key, Value value);
    void ReadEntry(std::string_view line);

    SettingsStorage& storage;
    Values values;
    bool unsaved = false;
    // Values that were stored but could not be read are never written over.
    bool readable = true;
};

}  // namespace lexipond
