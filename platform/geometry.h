#pragma once

// Places and sizes, in content units. y grows downward.

namespace drawpulse {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point center, Size size);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }

    bool contains(Point point) const;
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;
    /// Of size zero when the two do not overlap.
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const;

    bool operator==(const Rect&) const = default;
};

/// An even scaling, then a rotation, then a shift: (x, y) becomes (ax - by + dx, bx + ay + dy).
struct Transform {
    double a = 1;
    double b = 0;
    double dx = 0;
    double dy = 0;

    /// Positive degrees turn clockwise.
    static Transform of(Point shift, double degrees, double scale);

    Point map(Point point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    Point unmap(Point point) const;
    Transform then(const Transform& outer) const;
};

// Documents from outside decide places and sizes, so display objects pass them through these.

/// A finite coordinate of workable magnitude; not-a-number gives 0.
double saneCoordinate(double value);
/// A length from 0 to a workable maximum; not-a-number gives 0.
double saneLength(double value);

}  // namespace drawpulse
