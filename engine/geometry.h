#pragma once

#include <algorithm>
#include <cmath>

// Plane geometry. Everywhere in the game the origin is at the bottom left and y points up.
namespace lexipond {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

inline Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Exact at both ends, so that an animation lands where it was sent.
inline Vec2 Lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// An axis-aligned box. Its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size * 0.5F, centre + size * 0.5F};
    }

    // The box with these two opposite corners, in either order.
    static constexpr Rect Spanning(Vec2 one, Vec2 other) {
        return {{std::min(one.x, other.x), std::min(one.y, other.y)},
                {std::max(one.x, other.x), std::max(one.y, other.y)}};
    }

    // The smallest box that holds both.
    constexpr Rect With(const Rect& other) const {
        return {Spanning(min, other.min).min, Spanning(max, other.max).max};
    }

    constexpr Vec2 Centre() const { return (min + max) * 0.5F; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr bool Contains(Vec2 point) const { return Intersects({point, point}); }
    constexpr bool Intersects(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x &&  //
               min.y <= other.max.y && other.min.y <= max.y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Scales, then shifts. Nothing in the game turns, so that is all a change of space needs.
struct Transform {
    Vec2 scale{1, 1};
    Vec2 offset;

    constexpr Vec2 Apply(Vec2 point) const { return point * scale + offset; }
    constexpr Rect Apply(const Rect& box) const { return {Apply(box.min), Apply(box.max)}; }
    constexpr Vec2 Undo(Vec2 point) const { return (point - offset) / scale; }
    constexpr Transform Then(const Transform& outer) const {
        return {scale * outer.scale, outer.Apply(offset)};
    }
};

}  // namespace lexipond
