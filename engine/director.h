#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>

#include "engine/application.h"
#include "engine/game_settings.h"
#include "engine/picture.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace lexipond {

// Runs one scene at a time, and is the game's way to everything outside its scene.
// It reads no clock and draws nothing: a platform feeds it time and touches, and asks for frames.
class Director {
public:
    Director(const Services& services, std::uint32_t randomSeed);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // The one director that is alive.
    static Director& Get();

    // For the game.

    bool HasView() const { return view.Size().has_value(); }
    void OpenView(std::string_view title) { view.Open(title, glAttributes); }
    Vec2 VisibleSize() const { return view.Size().value(); }

    void SetFrameInterval(Duration interval) { frameInterval = interval; }

    // The image will probably be drawn soon: the view may prefetch it, which changes nothing seen.
    void Prefetch(const PictureRef& picture) { view.Prefetch(picture); }
    void Prefetch(std::string_view file) { Prefetch(pictures.Get(file)); }

    // The first scene runs at once. A later one replaces the running scene once the running
    // scene's part of the frame is over, so that the frame shows the new one; of several, the last.
    void RunScene(std::unique_ptr<Scene> scene);

    void StopFrames() { stopped = true; }
    void RestartFrames();
    void End() { ended = true; }

    // For the platform.

    // Throws if the application cannot start.
    void Launch(Application& application);

    // One frame, `elapsed` after the one before. It starts with what the settings' keeper has
    // learned.
    void Advance(Duration elapsed);
    DrawList Compose() const;
    // The last frame looked as the one before, and so was not drawn.
    void SkippedFrame() { lastFrameSkipped = true; }

    void DispatchTouches(TouchPhase phase, Touches touches);
    void CancelTouches();

    Layer& RunningLayer() const { return running->Root(); }
    Duration FrameInterval() const { return frameInterval; }
    bool FramesStopped() const { return stopped; }
    bool HasEnded() const { return ended; }

    // True when no frame can bring a change until there is input.
    bool IsIdle() const;

    AssetStore& assets;
    AudioPlayer& audio;
    GameSettings settings;
    PictureCatalog pictures;
    std::mt19937 random;

private:
    void PrefetchFirstFrame(const Scene& scene);
    // The most of a frame's time that counts as play.
    Duration LongestStep() const;

    static constexpr std::size_t kFramesJudged = 5;

    View& view;
    GlAttributes glAttributes;
    Duration frameInterval = FrameIntervalAt(30);
    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> next;
    bool stopped = false;
    bool ended = false;

    // The time since the last frame went on loading, idling or in the background, not on play.
    bool resting = true;

    // Nothing was left to show after the last frame, so the platform may have waited for input.
    bool idle = false;

    // The time between the last few frames drawn in play, whatever it went on, up to a slow
    // phone's frame.
    std::array<Duration, kFramesJudged> recentFrames{};
    bool lastFrameSkipped = false;
    std::size_t framesSeen = 0;
};

}  // namespace lexipond
