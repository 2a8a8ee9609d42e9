/*
 * Paints shapes, lines, text and pictures onto an image through one QPainter. `place` sets the
 * transform to pixels, the zoom and the opacity that later calls use. The painter's own transform
 * is the identity between calls, so coordinates are mapped here, where upright edges can be
 * snapped to whole pixels. `shows` turns away what is empty, too large or out of view before edges
 * become integers. Clips nest through the painter's saved states, so each `pushClip` needs its
 * `popClip`.
 */
#include "platform/qt/qt_canvas.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/qt_picture.h"
#include "platform/qt/typesetter.h"

namespace drawpulse {
namespace {

/// In pixels. Up to here coordinates, and their sums, fit the integers that Qt turns them into.
constexpr double kFarthest = 1.6e7;
/// Edges that are meant to meet differ by no more, in pixels.
constexpr double kRoundingError = 1e-4;

// Halves round up, and the allowance sends edges that should meet to the same pixel: 2.49995 and
// 2.5 both give 3.
int nearestPixel(double coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5 + kRoundingError));
}

int wholePixels(double length) {
    return std::max(nearestPixel(length), 1);
}

double unit(double value) {
    return std::min(saneLength(value), 1.0);
}

QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Turning, even scaling and a shift need only two factors: x becomes ax - by + dx, and y becomes
// bx + ay + dy.
QTransform toQt(const Transform& transform) {
    return {transform.a, transform.b, -transform.b, transform.a, transform.dx, transform.dy};
}

/// Takes pixels counted from `origin` along the axes of `toPixels` to those of the image.
QTransform turnedAbout(Point origin, const Transform& toPixels) {
    const Point shift = toPixels.map(origin);
    // Dividing by the zoom leaves a pure turn: factors 3 and 4 have zoom 5 and become 0.6 and 0.8.
    // Lengths drawn under it are already in pixels.
    const double zoom = std::hypot(toPixels.a, toPixels.b);
    return toQt(Transform{toPixels.a / zoom, toPixels.b / zoom, shift.x, shift.y});
}

/// An image that is as opaque as `image` is light and opaque.
QImage lightnessAsAlpha(QImage image) {
    // Premultiplied channels already carry the opacity, so half-transparent white reads as grey
    // 128 and yields an alpha of 128.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgba(0, 0, 0, qGray(line[x]));
    }
    return image;
}

}  // namespace

// What is shown may end within the last pixel, as 67 units at scale 1.5 make 100.5, so its area is
// kept apart from the image's.
QtCanvas::QtCanvas(QImage& image, Size size, double scale)
    : painter_(&image),
      imageArea_(image.rect()),
      shown_{0, 0, size.width * scale, size.height * scale},
      scale_(scale),
      toPixels_{.a = scale},
      zoom_(scale) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void QtCanvas::place(const Transform& transform, double opacity) {
    toPixels_ = transform.then({.a = scale_});
    zoom_ = std::hypot(toPixels_.a, toPixels_.b);
    opacity_ = unit(opacity);
}

// The state is saved before any branch, so `popClip` has one to restore even when the area is out
// of view. An empty clip then hides all that is drawn until that call.
void QtCanvas::pushClip(const Rect& area) {
    painter_.save();
    if (!shows(area)) {
        painter_.setClipRect(QRect());
    } else if (isUpright()) {
        painter_.setClipRect(pixelsOf(area) & imageArea_, Qt::IntersectClip);
    } else {
        painter_.setClipPath(outlineOf(area, 0), Qt::IntersectClip);
    }
}

void QtCanvas::popClip() {
    painter_.restore();
}

void QtCanvas::drawShape(const Rect& area, double cornerRadius, Color fill, Stroke stroke) {
    if (fill.a > 0) fillArea(area, cornerRadius, colorOf(fill));
    if (stroke.color.a > 0 && stroke.width > 0) {
        strokeArea(area, cornerRadius, stroke.width, colorOf(stroke.color));
    }
}

void QtCanvas::drawGradient(const Rect& area, double cornerRadius, const Gradient& fill) {
    // The brush is in pixels like the outlines, so its ends are mapped too and the gradient turns
    // with the shape.
    const Point top = toPixels_.map(area.topLeft());
    const Point bottom = toPixels_.map(Point{area.x, area.bottom()});
    // Qt can't follow a gradient that runs its course within a sliver of a pixel.
    if (area.height * zoom_ < 1) return fillArea(area, cornerRadius, colorOf(fill.top));
    QLinearGradient gradient(top.x, top.y, bottom.x, bottom.y);
    gradient.setStops({{0, colorOf(fill.top)}, {1, colorOf(fill.bottom)}});
    fillArea(area, cornerRadius, gradient);
}

void QtCanvas::drawLine(Point from, Point to, Stroke stroke) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // The negated test also turns away not-a-number, and a length of zero would be divided by
    // below.
    if (!(length > 0 && stroke.width > 0)) return;

    // A line is a thin rectangle along its own axis.
    const Transform along{(to.x - from.x) / length, (to.y - from.y) / length, from.x, from.y};
    // A crisp line is a whole number of pixels thick, at least one: a width of 1.3 at zoom 2 is
    // 2.6 pixels, rounded to 3, or 1.5 units.
    const bool crisp = isUpright() && (from.x == to.x || from.y == to.y);
    const double width =
        crisp ? std::max(std::round(stroke.width * zoom_), 1.0) / zoom_ : stroke.width;
    const Rect band{0, -width / 2, length, width};
    if (crisp) return fillArea(along.map(band), 0, colorOf(stroke.color));
    // `along` turns and shifts but does not scale, so `zoom_` stays right while `toPixels_` is
    // swapped. The old transform must be put back for later calls.
    const Transform placed = std::exchange(toPixels_, along.then(toPixels_));
    fillArea(band, 0, colorOf(stroke.color));
    toPixels_ = placed;
}

void QtCanvas::drawText(const TextLayout& text, Point topLeft, Color color) {
    const auto [width, height] = text.size();
    // Glyphs reach a little beyond their box.
    if (!shows(Rect{topLeft.x, topLeft.y, width, height}.grown(height / 4))) return;

    painter_.setPen(colorOf(color));
    // The layout is given the zoom itself, so the painter's transform carries only the turn and
    // the place; otherwise the text would be scaled twice.
    painter_.setTransform(turnedAbout(topLeft, toPixels_));
    static_cast<const QtTextLayout&>(text).draw(painter_, zoom_);
    painter_.resetTransform();
}

void QtCanvas::drawPicture(const Picture& picture, const Rect& source, const Rect& target) {
    if (!shows(target) || !(source.width > 0 && source.height > 0)) return;
    const auto& pixels = static_cast<const QtPicture&>(picture);
    const QRect part = pixels.pixelsOf(source);
    if (part.isEmpty()) return;

    // The size does not depend on the place, so a moving picture is never scaled again.
    const QSize size = pixelsToHold(target.size(), zoom_).expandedTo({1, 1});
    // Where the scaled size is too large to keep, the part stays at its own size and the painter
    // stretches it while drawing.
    const QImage image = pixels.scaled(part, isKeepable(size) ? size : part.size());
    painter_.setOpacity(opacity_);
    if (isUpright() && image.size() == size) {
        drawAsIs(painter_, pixelsOf(target).topLeft(), image);
    } else {
        painter_.setTransform(turnedAbout(target.topLeft(), toPixels_));
        painter_.drawImage(QRectF(0, 0, target.width * zoom_, target.height * zoom_), image);
        painter_.resetTransform();
    }
    // Other drawing carries the opacity in its colours, so leaving it set on the painter would
    // apply it twice.
    painter_.setOpacity(1);
}

void QtCanvas::applyMask(const Picture& mask, const Rect& area) {
    if (!shows(area)) return;
    const QRect target = pixelsOf(area);
    if (!isKeepable(target.size())) return;
    const auto& pixels = static_cast<const QtPicture&>(mask);
    // This mode multiplies what is already painted by the mask's alpha: white keeps it and black
    // erases it.
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter_.drawImage(target.topLeft(),
                       lightnessAsAlpha(pixels.scaled(pixels.image().rect(), target.size())));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

std::optional<Transform> QtCanvas::placeOfRecording(Point corner) const {
    // As `drawPicture` puts a recording at its own size.
    if (!(isUpright() && toPixels_.a == scale_ && opacity_ == 1)) return std::nullopt;
    // Only a shift is left here, and it is adjusted until the corner meets a whole pixel. At scale
    // 2, a corner at 10.6 pixels moves to 11, so a shift of 10.6 pixels becomes 11 / 2 = 5.5
    // units.
    const Point at = toPixels_.map(corner);
    return Transform{.dx = (toPixels_.dx + nearestPixel(at.x) - at.x) / scale_,
                     .dy = (toPixels_.dy + nearestPixel(at.y) - at.y) / scale_};
}

bool QtCanvas::shows(const Rect& area) const {
    // Written so that not-a-number fails.
    const Rect box = toPixels_.map(area);
    // The bounds on size and the overlap together bound the position as well, so callers may turn
    // the edges into integers.
    return area.width > 0 && area.height > 0 && box.width > 0 && box.width < kFarthest &&
           box.height > 0 && box.height < kFarthest && box.overlaps(shown_);
}

// Expects an area that `shows` accepts. Edges are rounded rather than lengths, so neighbours meet
// without a gap: one that ends at 10.6 and one that starts there both use 11. The result is at
// least one pixel each way.
QRect QtCanvas::pixelsOf(const Rect& area) const {
    // What reaches the end of what is shown also covers the sliver of image beyond it.
    const auto farEdge = [](double edge, double shownEnd, int imageEnd) {
        const int pixel = nearestPixel(edge);
        // With 100.3 shown of an image 101 wide, an edge at 100.3 would round to 100 and is raised
        // to 101.
        return edge > shownEnd - kRoundingError ? std::max(pixel, imageEnd) : pixel;
    };
    const Rect box = toPixels_.map(area);
    const int left = nearestPixel(box.x);
    const int top = nearestPixel(box.y);
    return {left, top, std::max(farEdge(box.right(), shown_.width, imageArea_.width()) - left, 1),
            std::max(farEdge(box.bottom(), shown_.height, imageArea_.height()) - top, 1)};
}

QPainterPath QtCanvas::outlineOf(const Rect& area, double cornerRadius) const {
    // Corners can take no more than half the shorter side: a radius of 8 on 40 by 10 becomes 5.
    const double radius = std::min({saneLength(cornerRadius), area.width / 2, area.height / 2});
    QPainterPath path;
    if (isUpright()) {
        const Rect box = toPixels_.map(area);
        // Here the lengths are rounded, unlike in `pixelsOf`, so a shape keeps its size as it
        // moves: a width of 10.4 is 10 pixels wherever it starts.
        const QRect pixels(nearestPixel(box.x), nearestPixel(box.y), wholePixels(box.width),
                           wholePixels(box.height));
        path.addRoundedRect(pixels, radius * zoom_, radius * zoom_);
        return path;
    }
    path.addRoundedRect(toQt(Transform{.a = zoom_}.map({0, 0, area.width, area.height})),
                        radius * zoom_, radius * zoom_);
    return turnedAbout(area.topLeft(), toPixels_).map(path);
}

// The opacity from `place` goes into the alpha: 0.5 at opacity 0.5 gives 64 of 255.
QColor QtCanvas::colorOf(Color color) const {
    const auto level = [](double value) { return qRound(unit(value) * 255); };
    return {level(color.r), level(color.g), level(color.b), level(unit(color.a) * opacity_)};
}

void QtCanvas::fillArea(const Rect& area, double cornerRadius, const QBrush& brush) {
    if (!shows(area)) return;
    if (isUpright() && !(cornerRadius > 0)) {
        // Cutting the rectangle to the image does not shift a gradient, as the brush is fixed to
        // the pixels and not to the rectangle.
        painter_.fillRect(pixelsOf(area) & imageArea_, brush);
    } else {
        painter_.fillPath(outlineOf(area, cornerRadius), brush);
    }
}

void QtCanvas::strokeArea(const Rect& area, double cornerRadius, double width,
                          const QColor& color) {
    // Whole pixels make the outline equally thick on all sides.
    if (isUpright()) width = std::max(std::round(width * zoom_), 1.0) / zoom_;
    const Rect outer = area.grown(width / 2);
    const Rect inner = area.grown(-width / 2);
    if (!shows(outer)) return;
    // The path fills by the odd-even rule, so the inner outline cuts a hole. A radius of 8 with a
    // width of 2 gives 9 outside and 7 inside, which keeps the ring even round the corners. Where
    // the stroke leaves no inside, the ring is filled whole.
    QPainterPath ring = outlineOf(outer, cornerRadius > 0 ? cornerRadius + width / 2 : 0);
    if (shows(inner)) ring.addPath(outlineOf(inner, cornerRadius - width / 2));
    painter_.fillPath(ring, color);
}

}  // namespace drawpulse
