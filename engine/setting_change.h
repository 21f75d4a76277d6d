#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace lexipond {

using SettingValue = std::variant<bool, std::int32_t>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// Adds to the number before it, 0 when there is none, and keeps the sum between two bounds. A
// count is made again over whatever is stored when it is stored, so that it keeps what other
// games counted meanwhile.
struct Count {
    std::int32_t add = 0;
    std::int32_t least = std::numeric_limits<std::int32_t>::min();
    std::int32_t most = std::numeric_limits<std::int32_t>::max();
};

// A change of one setting, as data: whichever thread stores it runs none of the game's code.
struct SettingChange {
    std::string key;
    // A value replaces whatever was before it.
    std::variant<SettingValue, Count> change;

    // What it makes of the value before it, which may be absent.
    SettingValue Of(const SettingValue* before) const;
    bool Replaces() const { return std::holds_alternative<SettingValue>(change); }
};

inline SettingValue SettingChange::Of(const SettingValue* before) const {
    if (const SettingValue* value = std::get_if<SettingValue>(&change)) {
        return *value;
    }
    const auto& count = std::get<Count>(change);
    const std::int32_t* number = before != nullptr ? std::get_if<std::int32_t>(before) : nullptr;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{number != nullptr ? *number : 0} + count.add, count.least, count.most));
}

// The value of a key, or false or 0 when it is absent or of the other type.
template <class T>
T ValueOf(const SettingValues& values, std::string_view key) {
    const auto found = values.find(key);
    const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : T{};
}

// Applies a change to the values it is made over.
inline void Make(SettingValues& values, const SettingChange& change) {
    const auto found = values.find(change.key);
    values.insert_or_assign(change.key,
                            change.Of(found != values.end() ? &found->second : nullptr));
}

}  // namespace lexipond
