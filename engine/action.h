#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/duration.h"
#include "engine/geometry.h"

namespace lexipond {

class Node;

// A timeline for a node: steps that follow one another. It is a plain value, and does nothing
// until a node runs it.
struct Action {
    // Told how far its step has come, from above 0 up to exactly 1. It may change how nodes
    // look, but not the scene graph or what runs on it.
    using Tween = std::function<void(float progress)>;

    struct Step {
        Duration length{};
        // Runs when the step's turn comes and may do anything. A step without a tween just waits.
        std::function<Tween(Node&)> begin{};
    };

    std::vector<Step> steps;
};

// Steps that take no time.
Action Instant(std::function<void(Node&)> effect);
Action Call(std::function<void()> callback);
Action Show();
Action Hide();
Action RemoveSelf();

// Steps that take time. Each starts from where the node stands when its turn comes.
Action Timed(Duration length, std::function<Action::Tween(Node&)> begin);
Action Delay(Duration length);
Action MoveTo(Duration length, Vec2 position);
Action ScaleTo(Duration length, Vec2 scale);
Action ScaleTo(Duration length, float scale);

Action& operator+=(Action& action, Action next);

Action Sequence(std::same_as<Action> auto... parts) {
    Action whole;
    ((whole += std::move(parts)), ...);
    return whole;
}

// An action under way on a node.
class RunningAction {
public:
    enum class Repeat { kOnce, kForever };

    RunningAction(Node& node, Action action, Repeat repeat);

    bool IsOver() const { return over; }
    void Stop() { over = true; }

    Duration TimeToNextStep() const { return stepLength - stepElapsed; }

    // Moves on within the current step; `time` is at most TimeToNextStep().
    void Elapse(Duration time);

    // Begins every step whose turn has come, and says whether anything happened.
    bool BeginDueSteps();

private:
    Node& node;
    Action action;
    Repeat repeat;
    std::size_t nextStep = 0;
    Duration stepLength{};
    Duration stepElapsed{};
    Action::Tween tween;
    bool over = false;
};

}  // namespace lexipond
