#include "engine/director.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

namespace lexipond {
namespace {

Director* current = nullptr;

// A frame in play counts in full up to this many frame intervals: a slow phone's 50 ms frame at 60
// a second is three, and its animations keep time with their sounds. A longer gap is time in which
// the process did not run, stopped or asleep; it is not play, and costs an animation a jump of a
// few frames at most, no more than a dropped frame or two.
constexpr int kLongestFrameInIntervals = 4;

}  // namespace

Director::Director(const Services& services, std::uint32_t randomSeed)
    : assets(services.assets),
      audio(services.audio),
      settings(services.settingsStorage),
      textures(services.assets),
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
    ExpectFirstFrame(*scene);
    if (running) {
        running->Retire();
        next = std::move(scene);
    } else {
        running = std::move(scene);
    }
}

// A new scene's images are all wanted at once, in its first frame.
void Director::ExpectFirstFrame(const Scene& scene) {
    if (!HasView()) {
        return;
    }
    DrawList frame;
    scene.Root().Compose(frame, {});
    const Rect visible{{}, VisibleSize()};
    for (const Drawn& drawn : frame) {
        if (const auto* image = std::get_if<DrawnImage>(&drawn);
            image != nullptr && image->box.Intersects(visible)) {
            Expect(image->texture);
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
    if (stopped) {
        return;
    }
    // A scene asked for between frames, by a touch, starts with this frame; one asked for by the
    // running scene's own timeline starts in the frame that asked, and is the one drawn.
    if (!next) {
        const Duration longest = resting ? frameInterval : kLongestFrameInIntervals * frameInterval;
        running->Advance(std::min(elapsed, longest));
    }
    const bool switching = next != nullptr;
    if (switching) {
        running = std::move(next);
        running->Advance(0s);
    }
    resting = switching || IsIdle();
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
