#pragma once

#include <cstdint>
#include <string_view>

// What outlives a screen.
namespace lexipond {

// The level on the board. All categories share it, and every play area that is built advances it.
inline std::int32_t Level_Index = 0;

// The theme of the play area, from 1.
inline std::int32_t Theam_Index = 1;

// Settings, which outlive the run as well.
inline constexpr std::string_view kSoundOnKey = "SoundOn";
inline constexpr std::string_view kCoinKey = "Coin";
inline constexpr std::string_view kIsOpenHelpKey = "IsOpenHelp";
inline constexpr std::string_view kLevelIndexKey = "Level_Index";

// Stores 0 in place of a negative or absent setting, and returns what is then stored.
std::int32_t ClampSettingAtZero(std::string_view key);

}  // namespace lexipond
