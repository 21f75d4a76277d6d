#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace lexipond {

class Node;

struct Touch {
    std::int64_t finger = 0;
    Vec2 location;  // In design points.
};

// Never empty.
using Touches = std::span<const Touch>;

enum class TouchPhase { kBegan, kMoved, kEnded };

// Hears of all the touches of an event at once. While it is disabled it hears nothing; enabled
// again, it hears the rest of any touch that began while it was enabled. A touch that came down
// while it was disabled is heard only if it came down on a node that `nodeAt` names and is on it
// still, never having left it: with its next event, it is heard to begin where it was when the
// listener was enabled, as if it had come down there then.
struct TouchListener {
    std::function<void(Touches)> began;
    std::function<void(Touches)> moved;
    std::function<void(Touches)> ended;
    // The node that a finger at this point is on, if any that counts.
    std::function<const Node*(Vec2)> nodeAt = nullptr;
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
    void ForgetAll();

private:
    // A touch that came down while the listener was disabled, and has not left its node.
    struct Held {
        Touch touch;
        const Node* on = nullptr;
    };

    std::optional<Touch> Resume(TouchPhase phase, const Touch& touch);
    bool Follow(TouchPhase phase, const Touch& touch);
    const Node* NodeAt(Vec2 location) const;
    void Tell(const std::function<void(Touches)>& handler, const std::vector<Touch>& touches) const;

    const TouchListener& listener;
    std::vector<Touch> down;
    std::vector<Held> held;
};

}  // namespace lexipond
