#include "platform/display/box.h"

namespace drawpulse {
namespace {

Size sane(Size size) {
    return {saneLength(size.width), saneLength(size.height)};
}

}  // namespace

Box::Box(Stage& stage, Point position, Size size, Anchor anchor)
    : Node(stage, position), size_(sane(size)), anchor_(anchor) {}

void Box::setSize(Size size) {
    size_ = sane(size);
    changed();
}

Rect Box::area() const {
    const auto [width, height] = size();
    return {-anchor_.x * width, -anchor_.y * height, width, height};
}

void Box::drawPart(Canvas& canvas, const Rect& part) const {
    canvas.pushClip(part);
    drawContent(canvas);
    canvas.popClip();
}

void Box::draw(const PaintContext& context) const {
    constexpr double kOverhang = 4;  // Outlines and glyphs reach a little beyond their box.
    if (!context.transform.map(area().grown(kOverhang)).overlaps(context.visible)) return;
    context.canvas.place(context.transform, context.opacity);
    const auto shown = context.covers ? context.covers->uncovered(*this) : std::nullopt;
    if (!shown) return drawContent(context.canvas);
    // A cover is upright and not scaled, so its own coordinates are the stage's, shifted.
    const Point origin{context.transform.dx, context.transform.dy};
    for (const Rect& part : *shown) {
        drawPart(context.canvas, {part.x - origin.x, part.y - origin.y, part.width, part.height});
    }
}

}  // namespace drawpulse
