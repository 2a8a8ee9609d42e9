/*
 * Works out rectangles and transforms in plain doubles, and limits numbers that come from outside.
 * Rectangles own their left and top edges but not their right and bottom ones, and `intersected`
 * relies on `overlaps` for that rule. A transform keeps scale times cosine in `a` and scale times
 * sine in `b`, from which mapping, its inverse and chaining all follow.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawpulse {

Rect Rect::around(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

// An empty rectangle still counts with its position: {} united with {10, 10, 5, 5} gives {0, 0,
// 15, 15}.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    if (!overlaps(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left,
            std::min(bottom(), other.bottom()) - top};
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Transform Transform::of(Point shift, double degrees, double scale) {
    // Whole turns become exactly 0, since the sine of a rounded 2π would leave `b` slightly off
    // zero and lose the upright case of `map`.
    const double turn = degrees == 0 ? 0 : std::fmod(degrees, 360);
    if (turn == 0) return {scale, 0, shift.x, shift.y};
    const double radians = turn * std::numbers::pi / 180;
    return {scale * std::cos(radians), scale * std::sin(radians), shift.x, shift.y};
}

Point Transform::map(Point point) const {
    return {a * point.x - b * point.y + dx, b * point.x + a * point.y + dy};
}

Rect Transform::map(const Rect& rect) const {
    // A negative `a` would give negative sizes here, so a half turn takes the general way below.
    if (b == 0 && a >= 0)
        return {a * rect.x + dx, a * rect.y + dy, a * rect.width, a * rect.height};
    return Rect::around(map(rect.center()), {std::abs(a) * rect.width + std::abs(b) * rect.height,
                                             std::abs(b) * rect.width + std::abs(a) * rect.height});
}

Point Transform::unmap(Point point) const {
    const double area = a * a + b * b;
    // A scale of zero has no inverse, so every point comes back as the origin.
    if (area == 0) return {};
    const double x = point.x - dx;
    const double y = point.y - dy;
    return {(a * x + b * y) / area, (a * y - b * x) / area};
}

Transform Transform::then(const Transform& outer) const {
    const Point shift = outer.map(Point{dx, dy});
    return {outer.a * a - outer.b * b, outer.b * a + outer.a * b, shift.x, shift.y};
}

double saneCoordinate(double value) {
    constexpr double kFarthest = 1e10;
    // Not-a-number is tested first because `clamp` would hand it back; infinities end at the
    // limits.
    return std::isnan(value) ? 0 : std::clamp(value, -kFarthest, kFarthest);
}

double saneLength(double value) {
    constexpr double kLongest = 1e6;
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, kLongest);
}

}  // namespace drawpulse
