#pragma once

#include <string_view>

#include "engine/director.h"

namespace lexipond {

inline constexpr std::string_view kMusic = "MainSound.mp3";
inline constexpr std::string_view kButtonSound = "PlayButton.mp3";
inline constexpr std::string_view kRewardSound = "cheer_star.mp3";
inline constexpr std::string_view kWrongWordSound = "Try Again.mp3";

// Plays an effect over whatever else is playing.
inline void PlayEffect(std::string_view file) { Director::Get().audio.PlayEffect(file); }

// Plays an effect in place of all others.
inline void CallSound(std::string_view file) {
    Director::Get().audio.StopAllEffects();
    PlayEffect(file);
}

}  // namespace lexipond
