#include "platform/sdl/damage_rects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// More boxes than this are not worth painting one by one.
constexpr std::size_t kMostAreas = 4;

// What one more box costs to paint, beside its pixels: as much as a square of this many points.
constexpr float kCostOfABox = 64 * 64;

float AreaOf(const Rect& box) { return box.Size().x * box.Size().y; }

// What two boxes cost to paint as one, beyond what they cost apart; overlapping ones cost less.
float CostOfJoining(const Rect& one, const Rect& other) {
    return AreaOf(one.With(other)) - AreaOf(one) - AreaOf(other);
}

// Joins boxes while that costs less than painting one more, and then the cheapest pairs, until few
// are left.
void Join(std::vector<Rect>& areas) {
    while (areas.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        for (std::size_t one = 0; one < areas.size(); ++one) {
            for (std::size_t other = one + 1; other < areas.size(); ++other) {
                if (CostOfJoining(areas[one], areas[other]) <
                    CostOfJoining(areas[first], areas[second])) {
                    first = one;
                    second = other;
                }
            }
        }
        if (areas.size() <= kMostAreas &&
            CostOfJoining(areas[first], areas[second]) > kCostOfABox) {
            return;
        }
        areas[first] = areas[first].With(areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

void Add(std::vector<Rect>& areas, std::span<const Drawn> items) {
    for (const Drawn& item : items) {
        areas.push_back(Bounds(item));
        Join(areas);
    }
}

// Lists longer than this are taken as changed all through rather than aligned: the alignment
// costs their product in steps.
constexpr std::size_t kMostItemsAligned = 256;

// The items that lie outside a longest run of items that both lists hold in the same order: what
// changed in place, and what a word that fills its boxes adds there beside a burst added at the
// end, but not all between.
void AddUnaligned(std::vector<Rect>& areas, std::span<const Drawn> old,
                  std::span<const Drawn> now) {
    if (old.size() > kMostItemsAligned || now.size() > kMostItemsAligned) {
        Add(areas, old);
        Add(areas, now);
        return;
    }
    // The longest run that old[i..] and now[j..] share, at [i * columns + j].
    const std::size_t columns = now.size() + 1;
    std::vector<std::uint16_t> longest((old.size() + 1) * columns, 0);
    for (std::size_t i = old.size(); i-- > 0;) {
        for (std::size_t j = now.size(); j-- > 0;) {
            longest[i * columns + j] =
                old[i] == now[j]
                    ? static_cast<std::uint16_t>(longest[(i + 1) * columns + j + 1] + 1)
                    : std::max(longest[(i + 1) * columns + j], longest[i * columns + j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old.size() && j < now.size()) {
        if (old[i] == now[j]) {
            ++i;
            ++j;
        } else if (longest[(i + 1) * columns + j] >= longest[i * columns + j + 1]) {
            Add(areas, old.subspan(i++, 1));
        } else {
            Add(areas, now.subspan(j++, 1));
        }
    }
    Add(areas, old.subspan(i));
    Add(areas, now.subspan(j));
}

}  // namespace

Rect Bounds(const DrawnImage& image) {
    if (!image.warp) {
        return image.box;
    }
    const Warp& warp = *image.warp;
    Rect bounds{image.box.min, image.box.min};
    auto shift = warp.shifts.begin();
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

// The items that the two lists share at the front and at the back are painted alike. Of what lies
// between, those outside a longest run of items that both hold in the same order changed.
std::vector<Rect> DamageRects(const DrawList& before, const DrawList& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t front = 0;
    while (front < shorter && before[front] == after[front]) {
        ++front;
    }
    std::size_t back = 0;
    while (back < shorter - front &&
           before[before.size() - 1 - back] == after[after.size() - 1 - back]) {
        ++back;
    }
    const auto old = std::span(before).subspan(front, before.size() - front - back);
    const auto now = std::span(after).subspan(front, after.size() - front - back);
    std::vector<Rect> areas;
    AddUnaligned(areas, old, now);
    return areas;
}

std::optional<std::vector<SDL_Rect>> DamageInPixels(const DrawList& before, const DrawList& after,
                                                    const Transform& toPixels,
                                                    const SDL_Rect& viewport) {
    std::vector<SDL_Rect> clips;
    for (const Rect& area : DamageRects(before, after)) {
        const Rect box = Rect::Spanning(toPixels.Apply(area.min), toPixels.Apply(area.max));
        const int left = std::max(static_cast<int>(std::floor(box.min.x)) - 1, 0);
        const int top = std::max(static_cast<int>(std::floor(box.min.y)) - 1, 0);
        const int right = std::min(static_cast<int>(std::ceil(box.max.x)) + 1, viewport.w);
        const int bottom = std::min(static_cast<int>(std::ceil(box.max.y)) + 1, viewport.h);
        if (right <= left || bottom <= top) {
            continue;
        }
        if (right - left == viewport.w && bottom - top == viewport.h) {
            return std::nullopt;
        }
        clips.push_back({left, top, right - left, bottom - top});
    }
    return clips;
}

}  // namespace lexipond
