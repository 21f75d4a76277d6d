/*
 * Finds one box that covers whatever differs between two frames' draw lists. ChangedArea trims the
 * items that match at both ends, then Add merges the Bounds of what is left into one optional box.
 * Bounds on a Drawn dispatches by the item's type, and a burst is measured through its images.
 */
#include "platform/sdl/changed_area.h"

#include <algorithm>
#include <span>

namespace lexipond {
namespace {

Rect Bounds(const DrawnSegment& segment) {
    const Rect ends = Rect::Spanning(segment.from, segment.to);
    const Vec2 reach{segment.radius, segment.radius};
    return {ends.min - reach, ends.max + reach};
}

Rect Bounds(const DrawnParticles& burst) {
    if (burst.particles.empty()) {
        return {};
    }
    Rect bounds = Bounds(burst.particles.front());
    for (const DrawnImage& particle : burst.particles) {
        bounds = bounds.With(Bounds(particle));
    }
    return bounds;
}

void Add(std::optional<Rect>& area, std::span<const Drawn> items) {
    for (const Drawn& item : items) {
        const Rect bounds = Bounds(item);
        // The first item sets the box, so no default rectangle is merged in.
        area = area ? area->With(bounds) : bounds;
    }
}

}  // namespace

Rect Bounds(const DrawnImage& image) {
    if (!image.warp) {
        return image.box;
    }
    const Warp& warp = *image.warp;
    Rect bounds{image.box.min, image.box.min};
    auto shift = warp.shifts.begin();
    // Corners number one more than cells each way: 2 rows of 3 columns read 12 shifts, row by row,
    // and `shifts` must hold that many.
    for (int row = 0; row <= warp.rows; ++row) {
        for (int column = 0; column <= warp.columns; ++column) {
            const Vec2 at = image.box.min + warp.Corner(column, row) * image.box.Size() + *shift++;
            bounds = bounds.With({at, at});
        }
    }
    return bounds;
}

Rect Bounds(const DrawnText& text) {
    return Rect::Around(text.centre,
                        Vec2{static_cast<float>(text.text.size()), 1} * (2 * text.fontSize));
}

Rect Bounds(const Drawn& drawn) {
    return std::visit([](const auto& item) { return Bounds(item); }, drawn);
}

// The items that the two lists share at the front and at the back are painted alike. What lies
// between, in either list, is what changed; where both hold as many items between, only those
// that differ from their counterparts.
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t front = 0;
    while (front < shorter && before[front] == after[front]) {
        ++front;
    }
    std::size_t back = 0;
    // Stopping at `shorter - front` keeps an item from being counted at both ends. With [A] before
    // and [A, A] after, front is 1 and back stays 0; a back of 1 would wrap the unsigned length
    // below.
    while (back < shorter - front &&
           before[before.size() - 1 - back] == after[after.size() - 1 - back]) {
        ++back;
    }
    const auto old = std::span(before).subspan(front, before.size() - front - back);
    const auto now = std::span(after).subspan(front, after.size() - front - back);
    std::optional<Rect> area;
    if (old.size() != now.size()) {
        Add(area, old);
        Add(area, now);
        return area;
    }
    for (std::size_t index = 0; index < old.size(); ++index) {
        if (old[index] != now[index]) {
            // Both boxes count: the old place must lose the item, and the new one gain it.
            Add(area, old.subspan(index, 1));
            Add(area, now.subspan(index, 1));
        }
    }
    return area;
}

}  // namespace lexipond
