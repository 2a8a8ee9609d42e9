#pragma once

#include <variant>

#include "platform/display/box.h"

namespace drawpulse {

using Fill = std::variant<Color, Gradient>;

/// A rectangle, rounded or not. A square rounded by half its side is a circle.
class Shape : public Box {
public:
    struct Options {
        Point at;
        Size size;
        Fill fill = kWhite;
        double cornerRadius = 0;
        Stroke stroke;
        Anchor anchor;
    };

    Shape(Stage& stage, const Options& options);
    /// A plain rectangle over `area`.
    Shape(Stage& stage, const Rect& area, const Fill& fill);

    const Fill& fill() const { return fill_; }
    void setFill(const Fill& fill);
    void setStrokeColor(Color color);

private:
    void drawContent(Canvas& canvas) const override;
    std::optional<Rect> opaqueArea() const override;
    void drawPart(Canvas& canvas, const Rect& part) const override;

    Fill fill_;
    double cornerRadius_;
    Stroke stroke_;
};

/// A straight line.
class Line : public Box {
public:
    Line(Stage& stage, Point from, Point to, Color color, double width = 1);

    Color color() const { return stroke_.color; }

private:
    void drawContent(Canvas& canvas) const override;

    /// From the line's middle to its end.
    Point half_;
    Stroke stroke_;
};

/// A rectangle that cannot be seen but takes input.
class HitArea : public Shape {
public:
    HitArea(Stage& stage, const Rect& area);
};

}  // namespace drawpulse
