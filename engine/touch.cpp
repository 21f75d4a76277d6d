#include "engine/touch.h"

#include <algorithm>

namespace lexipond {

void TouchDispatcher::Dispatch(TouchPhase phase, Touches touches) {
    std::vector<Touch> resumed;
    std::vector<Touch> ours;
    for (const Touch& touch : touches) {
        if (const std::optional<Touch> from = Resume(phase, touch)) {
            resumed.push_back(*from);
        }
        if (Follow(phase, touch)) {
            ours.push_back(touch);
        }
    }

    Tell(listener.began, resumed);
    Tell(phase == TouchPhase::kBegan   ? listener.began
         : phase == TouchPhase::kMoved ? listener.moved
                                       : listener.ended,
         ours);
}

void TouchDispatcher::EndAll() {
    held.clear();
    Dispatch(TouchPhase::kEnded, std::vector(down));
}

void TouchDispatcher::ForgetAll() {
    down.clear();
    held.clear();
}

// Of a touch that came down while the listener was disabled: at its first event once the listener
// is enabled again, says where it begins, if it is still on what it came down on. Where it was
// before that event is where it was when the listener was enabled, as no event came in between.
std::optional<Touch> TouchDispatcher::Resume(TouchPhase phase, const Touch& touch) {
    const auto it =
        std::ranges::find(held, touch.finger, [](const Held& other) { return other.touch.finger; });
    if (it == held.end()) {
        return std::nullopt;
    }
    const Held waited = *it;
    if (!listener.enabled && phase == TouchPhase::kMoved && NodeAt(touch.location) == waited.on) {
        it->touch = touch;
        return std::nullopt;
    }
    held.erase(it);
    // It left, lifted, or a new touch came with its finger; or what it was on moved away.
    if (!listener.enabled || phase == TouchPhase::kBegan ||
        NodeAt(waited.touch.location) != waited.on) {
        return std::nullopt;
    }
    down.push_back(waited.touch);
    return waited.touch;
}

// Notes where the finger is now, and says whether its touch is one of ours. A touch that began
// while the listener was disabled is not ours: it may cross, unheard, what it came for.
bool TouchDispatcher::Follow(TouchPhase phase, const Touch& touch) {
    const auto sameFinger = [&](const Touch& other) { return other.finger == touch.finger; };
    const bool wasDown = std::erase_if(down, sameFinger) > 0;
    const bool began = phase == TouchPhase::kBegan;
    if (began && !listener.enabled) {
        if (const Node* on = NodeAt(touch.location)) {
            held.push_back({touch, on});
        }
    }
    const bool ours = wasDown || (began && listener.enabled);
    if (ours && phase != TouchPhase::kEnded) {
        down.push_back(touch);
    }
    return ours;
}

const Node* TouchDispatcher::NodeAt(Vec2 location) const {
    return listener.nodeAt ? listener.nodeAt(location) : nullptr;
}

void TouchDispatcher::Tell(const std::function<void(Touches)>& handler,
                           const std::vector<Touch>& touches) const {
    if (!touches.empty() && listener.enabled && handler) {
        handler(touches);
    }
}

}  // namespace lexipond
