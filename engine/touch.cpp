#include "engine/touch.h"

namespace lexipond {

void TouchDispatcher::Dispatch(TouchPhase phase, Touches touches) {
    std::vector<Touch> ours;
    for (const Touch& touch : touches) {
        if (Follow(phase, touch)) {
            ours.push_back(touch);
        }
    }

    const auto& handler = phase == TouchPhase::kBegan   ? listener.began
                          : phase == TouchPhase::kMoved ? listener.moved
                                                        : listener.ended;
    if (!ours.empty() && listener.enabled && handler) {
        handler(ours);
    }
}

void TouchDispatcher::EndAll() { Dispatch(TouchPhase::kEnded, std::vector(down)); }

// Notes where the finger is now, and says whether its touch is one of ours. A touch that began
// while the listener was disabled is never ours: it may have crossed, unheard, what it came for.
bool TouchDispatcher::Follow(TouchPhase phase, const Touch& touch) {
    const auto sameFinger = [&](const Touch& other) { return other.finger == touch.finger; };
    const bool wasDown = std::erase_if(down, sameFinger) > 0;
    const bool ours = wasDown || (phase == TouchPhase::kBegan && listener.enabled);
    if (ours && phase != TouchPhase::kEnded) {
        down.push_back(touch);
    }
    return ours;
}

}  // namespace lexipond
