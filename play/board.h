#pragma once

#include <string>
#include <utility>

#include "app/fonts.h"
#include "engine/label.h"

// What the pieces of the board agree on.
namespace lexipond {

// From back to front; whatever is not named here lies at depth 0.
inline constexpr int kButtonDepth = 10;
inline constexpr int kPathDepth = 11;
inline constexpr int kTileDepth = 12;
inline constexpr int kHelpButtonDepth = 50;
inline constexpr int kBackdropDepth = 100;
inline constexpr int kPopupDepth = 101;
inline constexpr int kBurstDepth = 500;
inline constexpr int kHitAreaDepth = 2000;

// A design point that no window shows and no finger reaches. Unused boxes and tiles wait here.
inline constexpr Vec2 kParkingPoint{3650, 454};

struct Lettering {
    float size = 0;
    Color color = kWhite;
    Vec2 at{};  // In the parent's own space.
};

inline Label& AddLabel(Node& parent, std::string text, const Lettering& lettering) {
    auto& label = parent.Add<Label>(std::move(text), kLetteringFont, lettering.size);
    label.SetColor(lettering.color);
    label.SetPosition(lettering.at);
    return label;
}

}  // namespace lexipond
