#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/write_through.h"
#include "platform/sdl/asset_files.h"
#include "tools/headless/player.h"

// The real game with the real assets, but with no display, sound device or clock.
namespace lexipond {

// Hands over what has been recorded, and starts afresh.
inline std::vector<std::string> Take(std::vector<std::string>& record) {
    return std::exchange(record, {});
}

struct FixedView final : View {
    explicit FixedView(Vec2 size) : size(size) {}

    void Open(std::string_view newTitle, const GlAttributes& newAttributes) override {
        title = newTitle;
        attributes = newAttributes;
        open = true;
    }

    std::optional<Vec2> Size() const override { return open ? std::optional(size) : std::nullopt; }

    void Prefetch(const PictureRef& picture) override { prefetched.push_back(picture->file); }

    Vec2 size;
    std::vector<std::string> prefetched;
    std::string title;
    GlAttributes attributes;
    bool open = false;
};

struct RecordingAudio final : AudioPlayer {
    explicit RecordingAudio(const AssetFiles& assets) : assets(assets) {}

    void PlayMusic(std::string_view file) override {
        Start(file);
        musicPlaying = true;
    }

    void PauseMusic() override { musicPlaying = false; }
    void ResumeMusic() override { musicPlaying = true; }
    bool IsMusicPlaying() const override { return musicPlaying; }
    void PlayEffect(std::string_view file) override { Start(file); }
    void StopAllEffects() override { ++timesEffectsStopped; }

    void Start(std::string_view file) {
        assets.Open(file);
        started.emplace_back(file);
    }

    const AssetFiles& assets;
    std::vector<std::string> started;
    int timesEffectsStopped = 0;
    bool musicPlaying = false;
};

// The process's host for as long as it lives.
struct RecordingHost final : Host {
    RecordingHost() { Install(this); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost() override { Install(nullptr); }

    void Request(const char* method) override { requests.emplace_back(method); }
    void LogDebug(const char* tag, const char* text) override {
        log.push_back(std::string(tag) + ": " + text);
    }

    std::vector<std::string> requests;
    std::vector<std::string> log;
};

struct MemoryStorage final : SettingsStorage {
    explicit MemoryStorage(std::string text = {}) : text(std::move(text)) {}

    std::optional<std::string> Read(std::size_t limit) override {
        if (!readable) {
            return std::nullopt;
        }
        return text.substr(0, limit);
    }

    // The text may have been changed from outside at any time.
    bool Changed() override { return true; }

    bool WhileLocked(const std::function<void()>& change) override {
        change();
        return true;
    }

    bool Write(std::string_view newText) override {
        ++writes;
        if (writable) {
            text = newText;
        }
        return writable;
    }

    void TooLong() override { ++tooLong; }

    std::string text;
    int writes = 0;
    int tooLong = 0;
    bool readable = true;
    bool writable = true;
};

// A director on the stand-ins above. The same input always plays the same game on it. Its settings
// are stored through to `settingsStorage` at each change, or kept by `settings`.
struct HeadlessStage {
    HeadlessStage(Vec2 size, SettingsStorage& settingsStorage)
        : writeThrough(std::make_unique<WriteThrough>(settingsStorage)),
          view(size),
          director({view, assets, audio, *writeThrough}, /*randomSeed=*/1) {}
    HeadlessStage(Vec2 size, SettingsKeeper& settings)
        : view(size), director({view, assets, audio, settings}, /*randomSeed=*/1) {}

    std::unique_ptr<WriteThrough> writeThrough;
    AssetFiles assets;
    FixedView view;
    RecordingAudio audio{assets};
    RecordingHost host;
    Director director;
};

// The game, started up and launched on such a stage, and someone to play it.
struct HeadlessGame : HeadlessStage, Player {
    template <class Settings>
    HeadlessGame(Vec2 size, Settings& settings) : HeadlessStage(size, settings), Player(director) {
        StartUpHook();
        director.Launch(*Application::Installed());
    }
};

}  // namespace lexipond
