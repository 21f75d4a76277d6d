#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/services.h"
#include "engine/setting_change.h"

namespace lexipond {

// The game's settings, kept between runs by a keeper, which may store them beside the game: no
// call here waits for a disk or for another game. A change holds at once, and is handed over to be
// stored; what the keeper learns of the values that other games stored reaches the game at the
// start of a frame, with the game's changes that are not yet taken in made over them again.
class GameSettings {
public:
    explicit GameSettings(SettingsKeeper& keeper) : keeper(keeper), values(keeper.Loaded()) {}

    bool GetBool(std::string_view key) { return Get<bool>(key); }
    std::int32_t GetInt(std::string_view key) { return Get<std::int32_t>(key); }
    const SettingValues& All();

    void SetBool(std::string_view key, bool value) {
        Make({std::string(key), SettingValue(value)});
    }
    void SetInt(std::string_view key, std::int32_t value) {
        Make({std::string(key), SettingValue(value)});
    }
    // Returns what the count makes of the number that the game knows of.
    std::int32_t ChangeInt(std::string_view key, Count count) {
        Make({std::string(key), count});
        return Get<std::int32_t>(key);
    }

    // Asks for another try at what could not be stored.
    void Flush() { keeper.Flush(); }

    // At the start of a frame.
    void Refresh();

private:
    template <class T>
    T Get(std::string_view key) {
        return ValueOf<T>(All(), key);
    }

    void Make(SettingChange change);

    SettingsKeeper& keeper;
    SettingValues values;
    // Handed over, and not yet taken in by the keeper, in order.
    std::deque<SettingChange> handed;
    std::uint64_t handedSoFar = 0;
};

}  // namespace lexipond
