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

void Box::draw(const PaintContext& context) const {
    constexpr double kOverhang = 4;  // Outlines and glyphs reach a little beyond their box.
    if (!context.transform.map(area().grown(kOverhang)).overlaps(context.visible)) return;
    context.canvas.place(context.transform, context.opacity);
    drawContent(context.canvas);
}

}  // namespace drawpulse
