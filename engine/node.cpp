/*
 * Grows the scene tree, turns it into draw list entries and clears away what is finished. Removing
 * a node only marks it and stops its actions; both stay allocated until SweepAndCollect erases
 * them. Compose passes the transform down the tree, while ToDesign climbs the parents to build the
 * same one.
 */
#include "engine/node.h"

#include <algorithm>

namespace lexipond {

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

void Node::RemoveFromParent() {
    removed = true;
    StopActions();
    for (const auto& child : children) {
        child->RemoveFromParent();
    }
}

void Node::Run(Action action) {
    actions.push_back(
        std::make_unique<RunningAction>(*this, std::move(action), RunningAction::Repeat::kOnce));
}

void Node::RunForever(Action action) {
    actions.push_back(
        std::make_unique<RunningAction>(*this, std::move(action), RunningAction::Repeat::kForever));
}

void Node::StartTimer(Duration interval, std::function<void()> callback) {
    RunForever(Sequence(Delay(interval), Call(std::move(callback))));
}

void Node::StopActions() {
    for (const auto& action : actions) {
        action->Stop();
    }
}

void Node::Compose(DrawList& list, const Transform& parentToDesign) const {
    if (!visible || removed) {
        return;
    }
    const Transform toDesign = ToParent().Then(parentToDesign);
    if (opacity > 0) {
        Paint(list, toDesign, color * Color{.a = opacity});
    }

    std::vector<const Node*> backToFront(children.size());
    std::ranges::transform(children, backToFront.begin(), &std::unique_ptr<Node>::get);
    std::ranges::stable_sort(backToFront, {}, &Node::depth);
    for (const Node* child : backToFront) {
        child->Compose(list, toDesign);
    }
}

// The offset is the scaled box's lower left corner: content of 100 x 50 at scale 2 and position
// (200, 100) gives (100, 50).
Transform Node::ToParent() const { return {scale, BoundingBox().min}; }

Transform Node::ToDesign() const {
    return parent != nullptr ? ToParent().Then(parent->ToDesign()) : ToParent();
}

// The only place where nodes and actions are destroyed while their scene lives.
void Node::SweepAndCollect(std::vector<RunningAction*>& running) {
    // Erasing comes before collecting, so the raw pointers gathered below stay valid until the
    // next sweep. A removed child goes with its whole subtree.
    std::erase_if(children, [](const auto& child) { return child->removed; });
    std::erase_if(actions, [](const auto& action) { return action->IsOver(); });

    for (const auto& child : children) {
        child->SweepAndCollect(running);
    }
    for (const auto& action : actions) {
        running.push_back(action.get());
    }
}

}  // namespace lexipond
