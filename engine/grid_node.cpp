#include "engine/grid_node.h"

#include <cmath>
#include <numbers>
#include <span>

namespace lexipond {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Crests run slantwise across the image, this many design points apart.
constexpr float kWavelength = 480;

// A crest rises out of the screen. Seen from a little below and aside, that is a shift up and
// right.
constexpr Vec2 kRise{0.35F, 1};

}  // namespace

Action GridNode::Waves(Duration length, WaveShape shape) {
    return Timed(length, [this, shape](Node&) {
        swell = Swell{shape};
        return [this, shape](float progress) {
            swell = Swell{shape, progress * static_cast<float>(shape.waves) * kTurn};
        };
    });
}

void GridNode::Compose(DrawList& list, const Transform& parentToDesign) const {
    const std::size_t first = list.size();
    Node::Compose(list, parentToDesign);
    if (!swell) {
        return;
    }
    for (Drawn& drawn : std::span(list).subspan(first)) {
        if (auto* image = std::get_if<DrawnImage>(&drawn)) {
            image->warp = swell->Bend(*image);
        }
    }
}

Warp GridNode::Swell::Bend(const DrawnImage& image) const {
    const Vec2 size = image.picture->size;
    const Vec2 crest = kRise * shape.amplitude * (image.box.Size() / size);

    Warp warp{shape.columns, shape.rows, {}};
    for (int row = 0; row <= shape.rows; ++row) {
        for (int column = 0; column <= shape.columns; ++column) {
            const Vec2 corner = warp.Corner(column, row) * size;
            const float height = std::sin(phase - (corner.x + corner.y) / kWavelength * kTurn);
            warp.shifts.push_back(crest * height);
        }
    }
    return warp;
}

}  // namespace lexipond
