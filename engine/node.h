#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/color.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace lexipond {

// One element of the scene graph. A node owns its children and its actions.
//
// Its position, in its parent's space, is that of its centre. Its own space has the origin at
// its bottom left corner and is not affected by its scale.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    template <std::derived_from<Node> T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        Adopt(std::move(child));
        return added;
    }

    // The node is gone from the scene at once, but is destroyed only when no call-back is running.
    void RemoveFromParent();

    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { position = value; }

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = {value, value}; }

    // Children are drawn over their parent, lowest depth first, and else in the order added.
    void SetDepth(int value) { depth = value; }

    int Tag() const { return tag; }
    void SetTag(int value) { tag = value; }

    // Colour and opacity tint what the node itself draws, not its children.
    void SetColor(Color value) { color = value; }
    void SetOpacity(std::uint8_t value) { opacity = value; }

    // A hidden node hides its children, but keeps its box and runs its actions.
    bool IsVisible() const { return visible; }
    void Show() { visible = true; }
    void Hide() { visible = false; }

    // In the parent's space.
    Rect BoundingBox() const { return Rect::Around(position, ContentSize() * scale); }
    Vec2 ToNodeSpace(Vec2 designPoint) const { return ToDesign().Undo(designPoint); }

    // Actions run side by side, and only while the node's scene is running.
    void Run(Action action);
    void RunForever(Action action);
    void StartTimer(Duration interval, std::function<void()> callback);
    // Timers too.
    void StopActions();

    virtual void Compose(DrawList& list, const Transform& parentToDesign) const;

protected:
    virtual Vec2 ContentSize() const { return {}; }
    virtual void Paint(DrawList& /*list*/, const Transform& /*toDesign*/, Color /*tint*/) const {}

private:
    friend class Scene;

    void Adopt(std::unique_ptr<Node> child);
    Transform ToParent() const;
    Transform ToDesign() const;
    void SweepAndCollect(std::vector<RunningAction*>& running);

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<RunningAction>> actions;
    Vec2 position;
    Vec2 scale{1, 1};
    int depth = 0;
    int tag = 0;
    Color color = kWhite;
    std::uint8_t opacity = 255;
    bool visible = true;
    bool removed = false;
};

}  // namespace lexipond
