#include "platform/sdl/mixer.h"

#include <iostream>
#include <string>

#include "platform/posix/quiet_stderr.h"

namespace lexipond {
namespace {

// The rate of the sound files. The mixer's own resampling ticks, so the device gets no say.
constexpr int kSampleRate = 44100;
constexpr int kNoChanges = 0;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

}  // namespace

Mixer::Mixer(const AssetFiles& assets) : assets(assets) {
    std::string failure;
    {
        const QuietStderr quiet;
        failure = Open();
    }
    if (!failure.empty()) {
        std::cerr << "lexipond: cannot play sound (" << failure
                  << "); the game plays on silently\n";
    }
}

std::string Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    driver.emplace([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                            kNoChanges) != 0) {
        std::string failure = Mix_GetError();
        // Or it would go on looking for devices.
        driver.reset();
        return failure;
    }
    device.emplace([] {
        Mix_CloseAudio();
        Mix_Quit();
    });
    return {};
}

// A missing file is a fault even on a machine that could not have played it.
bool Mixer::CanPlay(std::string_view file) const {
    if (!device) {
        assets.Open(file);
    }
    return device.has_value();
}

void Mixer::PlayMusic(std::string_view file) {
    if (CanPlay(file)) {
        music =
            assets.Load(file, [](SDL_RWops* source) { return Mix_LoadMUS_RW(source, SDL_TRUE); });
        if (Mix_PlayMusic(music.get(), kForever) != 0) {
            ThrowSdlError("cannot play " + std::string(file));
        }
    }
}

void Mixer::PauseMusic() {
    if (device) {
        Mix_PauseMusic();
    }
}

void Mixer::ResumeMusic() {
    if (device) {
        Mix_ResumeMusic();
    }
}

bool Mixer::IsMusicPlaying() const {
    return device && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void Mixer::PlayEffect(std::string_view file) {
    if (!CanPlay(file)) {
        return;
    }
    SdlPtr<Mix_Chunk>& effect = effects[std::string(file)];
    if (!effect) {
        effect =
            assets.Load(file, [](SDL_RWops* source) { return Mix_LoadWAV_RW(source, SDL_TRUE); });
    }
    // When every channel is busy, one more effect would not be heard anyway.
    Mix_PlayChannel(kAnyChannel, effect.get(), 0);
}

void Mixer::StopAllEffects() {
    if (device) {
        Mix_HaltChannel(kAnyChannel);
    }
}

}  // namespace lexipond
