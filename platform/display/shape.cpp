/*
 * Draws rectangles and lines from a fill and a stroke, and tells the cover gathering which
 * rectangles hide everything beneath them. The setters report a change only when the value
 * differs, so setting the same colour again causes no repaint.
 */
#include "platform/display/shape.h"

#include <cmath>

namespace drawpulse {

Shape::Shape(Stage& stage, const Options& options)
    : Box(stage, options.at, options.size, options.anchor),
      fill_(options.fill),
      cornerRadius_(saneLength(options.cornerRadius)),
      stroke_{options.stroke.color, saneLength(options.stroke.width)} {}

Shape::Shape(Stage& stage, const Rect& area, const Fill& fill)
    : Shape(stage, {.at = area.center(), .size = area.size(), .fill = fill}) {}

void Shape::setFill(const Fill& fill) {
    if (fill_ == fill) return;
    fill_ = fill;
    changed();
}

void Shape::setStrokeColor(Color color) {
    if (stroke_.color == color) return;
    stroke_.color = color;
    changed();
}

void Shape::drawContent(Canvas& canvas) const {
    const auto* gradient = std::get_if<Gradient>(&fill_);
    if (gradient) canvas.drawGradient(area(), cornerRadius_, *gradient);
    // Over a gradient this adds only the stroke, as the fill is already painted.
    canvas.drawShape(area(), cornerRadius_, gradient ? kTransparent : std::get<Color>(fill_),
                     stroke_);
}

std::optional<Rect> Shape::opaqueArea() const {
    const auto* color = std::get_if<Color>(&fill_);
    // Rounded corners let the background through, and a visible stroke is more than `drawPart`
    // paints.
    const bool plain = cornerRadius_ == 0 && !(stroke_.color.a > 0 && stroke_.width > 0);
    if (!color || color->a < 1 || !plain) return std::nullopt;
    return area();
}

void Shape::drawPart(Canvas& canvas, const Rect& part) const {
    // Needs a colour fill, since `std::get` throws on a gradient; `opaqueArea` offers no area for
    // one.
    canvas.drawShape(part, 0, std::get<Color>(fill_), {});
}

// The box loses the direction, so `half_` keeps it in its signs: from (10, 40) to (30, 20) gives
// the middle (20, 30), size 20 by 20 and half (10, -10).
Line::Line(Stage& stage, Point from, Point to, Color color, double width)
    : Box(stage, {(from.x + to.x) / 2, (from.y + to.y) / 2},
          {std::abs(to.x - from.x), std::abs(to.y - from.y)}, {}),
      half_{std::copysign(size().width / 2, to.x - from.x),
            std::copysign(size().height / 2, to.y - from.y)},
      stroke_{color, saneLength(width)} {}

void Line::drawContent(Canvas& canvas) const {
    canvas.drawLine({-half_.x, -half_.y}, half_, stroke_);
}

// With alpha 0 `paint` skips it, while the hit test still accepts it.
HitArea::HitArea(Stage& stage, const Rect& area) : Shape(stage, area, kWhite) {
    setAlpha(0);
    makeHitTestable();
}

}  // namespace drawpulse
