#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace lexipond {

// Every screen is laid out on this grid, in design points.
inline constexpr Vec2 kDesignSize{640, 1136};
inline constexpr Vec2 kDesignCentre = kDesignSize * 0.5F;

struct Placement {
    Vec2 at;          // A design point.
    float scale = 1;  // A factor of minScale.
    int depth = 0;
};

// What all screens share: the fit of the design grid to the window, and the way in for touches.
// A screen's constructor is its set-up. It builds every node, and keeps plain references to them.
class Screen : public Layer {
public:
    const Vec2 visibleSize;
    const float scaleX;
    const float scaleY;
    const float minScale;

    // Design scaling: the grid is stretched over the whole window.
    Vec2 GetPositionMin(Vec2 designPoint) const { return designPoint * Vec2{scaleX, scaleY}; }
    Vec2 GetPositionMinCompass(Vec2 designPoint) const { return GetPositionMin(designPoint); }

    // Display mapping: the grid keeps its shape and stands centred on the window's bottom edge.
    Vec2 GetPositionMinDisplay(Vec2 designPoint) const {
        return designPoint * minScale + Vec2{(scaleX - minScale) * kDesignCentre.x, 0};
    }

    // Adds a sprite that keeps its shape, placed by design scaling.
    Sprite& AddSprite(std::string_view file, const Placement& placement);

    // Adds a sprite that is stretched over the whole window.
    Sprite& AddFullScreen(std::string_view file, int depth = 0);

    void Place(Node& node, const Placement& placement) const;

    // A button's bounce: to `dip` and back to `rest`, both factors of minScale.
    Action Pulse(Duration eachWay, float dip, float rest = 1) const;

    // Whether the last touch began in the box of this child, be it shown or hidden.
    bool IsHit(const Node& child) const { return child.BoundingBox().Contains(touchPos); }

    // The same for a child that is shown; a hidden one never counts as hit.
    bool IsShownAndHit(const Node& child) const { return child.IsVisible() && IsHit(child); }

    // Whether any of these children is hit, shown or hidden.
    bool IsAnyHit(std::span<Sprite* const> children) const {
        return std::ranges::any_of(children, [this](const Sprite* child) { return IsHit(*child); });
    }

protected:
    Screen();

    virtual void TouchesBegan(Touches touches);
    virtual void TouchesMoved(Touches /*touches*/) {}
    virtual void TouchesEnded(Touches /*touches*/) {}

    // The tap dispatcher: tests the screen's buttons in turn, and the first that is hit acts.
    virtual void TouchOnSprite() {}

    Vec2 TouchPos() const { return touchPos; }

private:
    Vec2 touchPos;
};

// The factory of all screens: builds one in a scene of its own and has the director run it.
// If there is no memory for it the result is false, and the running scene stays.
template <std::derived_from<Screen> T>
bool RunScreen() {
    try {
        Director::Get().RunScene(std::make_unique<Scene>(std::make_unique<T>()));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace lexipond
