/*
 * Builds timelines out of steps and plays them on a node. The factories only describe steps; a
 * RunningAction begins each one when its turn comes, keeps the tween it returns and feeds that
 * tween the progress. The caller alternates Elapse, which never passes the end of a step, with
 * BeginDueSteps, which moves on to the next.
 */
#include "engine/action.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/node.h"

namespace lexipond {

Action Instant(std::function<void(Node&)> effect) {
    return Timed(0s, [effect = std::move(effect)](Node& node) {
        effect(node);
        // The empty tween leaves nothing to update once the effect has run.
        return Action::Tween();
    });
}

Action Call(std::function<void()> callback) {
    return Instant([callback = std::move(callback)](Node&) { callback(); });
}

Action Show() { return Instant(&Node::Show); }

Action Hide() { return Instant(&Node::Hide); }

Action RemoveSelf() { return Instant(&Node::RemoveFromParent); }

Action Timed(Duration length, std::function<Action::Tween(Node&)> begin) {
    return {.steps = {{length, std::move(begin)}}};
}

Action Delay(Duration length) { return Timed(length, nullptr); }

Action MoveTo(Duration length, Vec2 position) {
    return Timed(length, [position](Node& node) {
        return [&node, from = node.Position(), position](float progress) {
            node.SetPosition(Lerp(from, position, progress));
        };
    });
}

Action ScaleTo(Duration length, Vec2 scale) {
    return Timed(length, [scale](Node& node) {
        return [&node, from = node.Scale(), scale](float progress) {
            node.SetScale(Lerp(from, scale, progress));
        };
    });
}

Action ScaleTo(Duration length, float scale) { return ScaleTo(length, Vec2{scale, scale}); }

Action& operator+=(Action& action, Action next) {
    std::ranges::move(next.steps, std::back_inserter(action.steps));
    return action;
}

RunningAction::RunningAction(Node& node, Action action, Repeat repeat)
    : node(node), action(std::move(action)), repeat(repeat) {
    const auto takesTime = [](const Action::Step& step) { return step.length > 0s; };
    // Without this check, BeginDueSteps would loop without end on such an action, an empty one
    // included. The member is named through this because the parameter has been moved from.
    if (repeat == Repeat::kForever && std::ranges::none_of(this->action.steps, takesTime)) {
        throw std::invalid_argument("an action that takes no time cannot repeat forever");
    }
}

void RunningAction::Elapse(Duration time) {
    stepElapsed += time;
    if (tween) {
        // A 350 ms step that is 140 ms in gives 0.4. At the full length the result is exactly 1,
        // and a step of length zero never reaches the division.
        tween(stepElapsed < stepLength ? InSeconds(stepElapsed) / InSeconds(stepLength) : 1);
    }
}

bool RunningAction::BeginDueSteps() {
    const bool due = !over && TimeToNextStep() <= 0s;
    // Steps of no length are due at once, so several may begin in one call. The test of over is
    // repeated because a step's begin may stop this action.
    while (!over && TimeToNextStep() <= 0s) {
        // Past the last step, a single run ends and a repeating one goes on with the first step in
        // the same call.
        if (nextStep == action.steps.size()) {
            nextStep = 0;
            over = repeat == Repeat::kOnce;
            continue;
        }
        const Action::Step& step = action.steps[nextStep++];
        stepLength = step.length;
        stepElapsed = 0s;
        tween = step.begin ? step.begin(node) : nullptr;
        // Elapse will not be needed for a step of no length, so its tween gets its final 1 here.
        if (stepLength == 0s) {
            Elapse(0s);
        }
    }
    return due;
}

}  // namespace lexipond
