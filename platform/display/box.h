#pragma once

#include "platform/display/node.h"

namespace drawpulse {

/// The point of a box that stands at its position, as shares of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;
};

constexpr Anchor kLeftEdge{0, 0.5};
constexpr Anchor kRightEdge{1, 0.5};
constexpr Anchor kTopEdge{0.5, 0};
constexpr Anchor kTopLeft{0, 0};

/// A node without children that fills a rectangle.
class Box : public Node {
public:
    virtual Size size() const { return size_; }

protected:
    Box(Stage& stage, Point position, Size size, Anchor anchor);

    void setSize(Size size);
    /// The rectangle in the node's own coordinates.
    Rect area() const;
    /// Called only when the box may be in view, with the canvas placed.
    virtual void drawContent(Canvas& canvas) const = 0;
    /// Paints no more than `part` of the box's opaque area, in its own coordinates: what later
    /// nodes leave of it in view.
    virtual void drawPart(Canvas& canvas, const Rect& part) const;

private:
    std::optional<Rect> extent() const final { return area(); }
    void draw(const PaintContext& context) const final;

    Size size_;
    Anchor anchor_;
};

}  // namespace drawpulse
