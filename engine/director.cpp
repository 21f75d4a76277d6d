#include "engine/director.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <variant>

namespace lexipond {
namespace {

Director* current = nullptr;

// A frame in play counts in full up to three times the typical frame of late, so that a slow phone
// that draws a steady 4 frames a second keeps its animations in time with their sounds. A longer
// gap is time in which the process did not run, stopped or asleep; it is not play, and costs an
// animation a jump of a few frames at most. Whatever the frames were, the bound is at least four
// frame intervals and at most a frame at 4 a second.
constexpr int kLongestFrameInTypicalFrames = 3;
constexpr int kLongestFrameInIntervals = 4;
constexpr Duration kSlowestSteadyFrame = FrameIntervalAt(4);

}  // namespace

Director::Director(const Services& services, std::uint32_t randomSeed)
    : assets(services.assets),
      audio(services.audio),
      settings(services.settings),
      pictures(services.assets),
      random(randomSeed),
      view(services.view) {
    if (current != nullptr) {
        throw std::logic_error("the game is already running");
    }
    current = this;
}

Director::~Director() { current = nullptr; }

Director& Director::Get() {
    if (current == nullptr) {
        throw std::logic_error("the game is not running");
    }
    return *current;
}

void Director::RunScene(std::unique_ptr<Scene> scene) {
    PrefetchFirstFrame(*scene);
    if (running) {
        running->Retire();
        next = std::move(scene);
    } else {
        running = std::move(scene);
    }
}

// A new scene's images are all wanted at once, in its first frame.
void Director::PrefetchFirstFrame(const Scene& scene) {
    if (!HasView()) {
        return;
    }
    DrawList frame;
    scene.Root().Compose(frame, {});
    const Rect visible{{}, VisibleSize()};
    for (const Drawn& drawn : frame) {
        if (const auto* image = std::get_if<DrawnImage>(&drawn);
            image != nullptr && image->box.Intersects(visible)) {
            Prefetch(image->picture);
        }
    }
}

void Director::RestartFrames() { resting |= std::exchange(stopped, false); }

void Director::Launch(Application& application) {
    glAttributes = application.GlContextAttributes();
    if (!application.Launch() || !running) {
        throw std::runtime_error("the game could not be launched");
    }
}

void Director::Advance(Duration elapsed) {
    settings.Refresh();
    if (stopped) {
        return;
    }
    // A scene asked for between frames, by a touch, starts with this frame; one asked for by the
    // running scene's own timeline starts in the frame that asked, and is the one drawn.
    if (!next) {
        running->Advance(std::min(elapsed, resting ? frameInterval : LongestStep()));
    }
    // The typical frame is the middle one of the last few, so a stall or a load is one long gap
    // among them and does not move it. Only a gap after a frame that was drawn, and after which
    // there was more to show, tells how fast frames are drawn: a still screen loops quickly as it
    // draws nothing, and an idle one waits for input. At launch the first frame sets the pace.
    if (!std::exchange(lastFrameSkipped, false) && !idle) {
        recentFrames[framesSeen++ % recentFrames.size()] = std::min(elapsed, kSlowestSteadyFrame);
    }
    const bool switching = next != nullptr;
    if (switching) {
        running = std::move(next);
        running->Advance(0s);
    }
    idle = IsIdle();
    resting = switching || idle;
}

Duration Director::LongestStep() const {
    std::array<Duration, kFramesJudged> frames = recentFrames;
    const auto seen = std::span(frames).first(std::min(framesSeen, frames.size()));
    Duration typical = 0s;
    if (!seen.empty()) {
        const auto middle = seen.begin() + static_cast<std::ptrdiff_t>((seen.size() - 1) / 2);
        std::ranges::nth_element(seen, middle);
        typical = *middle;
    }
    return std::max(kLongestFrameInIntervals * frameInterval,
                    std::min(kLongestFrameInTypicalFrames * typical, kSlowestSteadyFrame));
}

DrawList Director::Compose() const {
    DrawList list;
    running->Root().Compose(list, {});
    return list;
}

void Director::DispatchTouches(TouchPhase phase, Touches touches) {
    // A scene that is being replaced has forgotten its touches, and hears no new ones.
    if (!next) {
        running->Dispatcher().Dispatch(phase, touches);
    }
}

void Director::CancelTouches() { running->Dispatcher().EndAll(); }

bool Director::IsIdle() const { return stopped || (!next && !running->HasActions()); }

}  // namespace lexipond
