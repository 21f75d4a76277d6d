/*
 * Keeps segments in call order until cleared, and writes each as a draw list entry of its own,
 * later ones over earlier.
 */
#pragma once

#include <vector>

#include "engine/node.h"

namespace lexipond {

// Holds line segments, given in its own space and tinted by its colour.
class LineNode : public Node {
public:
    void DrawSegment(Vec2 from, Vec2 to, float radius, Color segmentColor) {
        segments.push_back({from, to, radius, segmentColor});
    }

    void Clear() { segments.clear(); }

private:
    void Paint(DrawList& list, const Transform& toDesign, Color tint) const override {
        for (const DrawnSegment& segment : segments) {
            // The radius follows the horizontal scale alone: 4 at a scale of {2, 1} becomes 8,
            // while the end points use both axes.
            list.emplace_back(DrawnSegment{toDesign.Apply(segment.from), toDesign.Apply(segment.to),
                                           segment.radius * toDesign.scale.x,
                                           segment.color * tint});
        }
    }

    std::vector<DrawnSegment> segments;
};

}  // namespace lexipond
