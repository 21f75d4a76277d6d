/*
 * Fits the design grid to the window and passes the start of a touch to the screen's tap handler.
 * The scales are worked out once, at construction, and all placing and bouncing uses them.
 */
#include "app/screen.h"

#include <algorithm>

namespace lexipond {

// The scales depend on visibleSize, which is declared first and so is set first. A 1280 by 1704
// window gives scaleX 2, scaleY 1.5 and minScale 1.5.
Screen::Screen()
    : visibleSize(Director::Get().VisibleSize()),
      scaleX(visibleSize.x / kDesignSize.x),
      scaleY(visibleSize.y / kDesignSize.y),
      minScale(std::min(scaleX, scaleY)) {
    // The lambdas hold this screen's address and call virtual methods, so overrides in derived
    // screens are reached.
    touchListener.began = [this](Touches touches) { TouchesBegan(touches); };
    touchListener.moved = [this](Touches touches) { TouchesMoved(touches); };
    touchListener.ended = [this](Touches touches) { TouchesEnded(touches); };
}

Sprite& Screen::AddSprite(std::string_view file, const Placement& placement) {
    auto& sprite = Add<Sprite>(file);
    Place(sprite, placement);
    return sprite;
}

Sprite& Screen::AddFullScreen(std::string_view file, int depth) {
    Sprite& sprite = AddSprite(file, {.at = kDesignCentre, .depth = depth});
    // Replaces the even scale that Place has just set.
    sprite.SetScale({scaleX, scaleY});
    return sprite;
}

void Screen::Place(Node& node, const Placement& placement) const {
    node.SetPosition(GetPositionMin(placement.at));
    node.SetScale(minScale * placement.scale);
    node.SetDepth(placement.depth);
}

Action Screen::Pulse(Duration eachWay, float dip, float rest) const {
    return Sequence(ScaleTo(eachWay, minScale * dip), ScaleTo(eachWay, minScale * rest));
}

void Screen::TouchesBegan(Touches touches) {
    // Only the first touch counts. Its position must be stored before the handler runs, because
    // IsHit reads it.
    touchPos = ToNodeSpace(touches.front().location);
    TouchOnSprite();
}

}  // namespace lexipond
