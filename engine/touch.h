#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace lexipond {

struct Touch {
    std::int64_t finger = 0;
    Vec2 location;  // In design points.
};

// Never empty.
using Touches = std::span<const Touch>;

enum class TouchPhase { kBegan, kMoved, kEnded };

// Hears of all the touches of an event at once. While it is disabled it hears nothing; enabled
// again, it hears the rest of any touch that began while it was enabled, and nothing of the others.
struct TouchListener {
    std::function<void(Touches)> began;
    std::function<void(Touches)> moved;
    std::function<void(Touches)> ended;
    bool enabled = true;
};

// Follows the fingers that are down, so that a listener hears only of touches that began here.
class TouchDispatcher {
public:
    explicit TouchDispatcher(const TouchListener& listener) : listener(listener) {}

    void Dispatch(TouchPhase phase, Touches touches);

    // Ends every touch where it last was.
    void EndAll();

    // The listener hears no more of the touches that are down.
    void ForgetAll() { down.clear(); }

private:
    bool Follow(TouchPhase phase, const Touch& touch);

    const TouchListener& listener;
    std::vector<Touch> down;
};

}  // namespace lexipond
