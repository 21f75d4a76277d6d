#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// Plays through the default sound device. Without one it is silent, and says once on stderr why.
class Mixer final : public AudioPlayer {
public:
    explicit Mixer(const AssetFiles& assets);

    void PlayMusic(std::string_view file) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void PlayEffect(std::string_view file) override;
    void StopAllEffects() override;

private:
    // Why there is no sound, if there is none.
    std::string Open();
    bool CanPlay(std::string_view file) const;

    const AssetFiles& assets;
    std::optional<SdlService> driver;
    std::optional<SdlService> device;
    SdlPtr<Mix_Music> music;
    std::map<std::string, SdlPtr<Mix_Chunk>, std::less<>> effects;
};

}  // namespace lexipond
