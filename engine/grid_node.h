#pragma once

#include <optional>

#include "engine/node.h"

namespace lexipond {

struct WaveShape {
    int columns = 1;
    int rows = 1;
    int waves = 1;        // How many pass in one run of the effect.
    float amplitude = 0;  // The height of a crest, in the design points of the image it lifts.
};

// Lays a grid over each image among its children, and bends the images with it.
class GridNode : public Node {
public:
    // An effect for this node to run. It ends in the shape it begins with, so it loops smoothly.
    Action Waves(Duration length, WaveShape shape);

    void Compose(DrawList& list, const Transform& parentToDesign) const override;

private:
    struct Swell {
        WaveShape shape;
        float phase = 0;

        Warp Bend(const DrawnImage& image) const;
    };

    std::optional<Swell> swell;
};

}  // namespace lexipond
