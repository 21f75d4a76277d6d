#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/touch.h"

namespace lexipond {

// The root node of a scene, and the one that hears touches.
class Layer : public Node {
public:
    TouchListener touchListener;
};

// A layer with the time and the touches that drive it.
class Scene {
public:
    explicit Scene(std::unique_ptr<Layer> layer)
        : layer(std::move(layer)), touches(this->layer->touchListener) {}

    Layer& Root() const { return *layer; }
    TouchDispatcher& Dispatcher() { return touches; }

    // Lets time pass. It passes from one step boundary to the next, so however long the frame,
    // call-backs come in their true order and the actions that they start begin at their true
    // time. Of call-backs due at the same instant, a child's come before its parent's.
    void Advance(Duration time);

    bool HasActions() { return !RunningActions().empty(); }

    // The scene is about to be replaced: its clock stops and it lets go of the fingers on it.
    void Retire();

private:
    std::vector<RunningAction*> RunningActions();
    void BeginDueSteps();

    std::unique_ptr<Layer> layer;
    TouchDispatcher touches;
    bool retired = false;
};

}  // namespace lexipond
