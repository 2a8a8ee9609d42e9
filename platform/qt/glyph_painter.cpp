/*
 * Draws a run of glyphs at a zoom, either through Qt or from images kept here. A run is first cut
 * down to the glyphs near the viewport and given its face at the zoomed size. Large upright
 * outline glyphs are then stamped one by one: each image is made by tinting a coverage mask, and
 * the mask by filling the glyph's outline once. Caches of bounded size hold the resized faces, the
 * masks and the tinted images, so a glyph in a new colour needs only the tinting while its mask is
 * still kept.
 */
#include "platform/qt/glyph_painter.h"

#include <QPainterPath>
#include <algorithm>
#include <array>

#include "platform/qt/qt_picture.h"

namespace drawpulse {
namespace {

// Font sizes, in pixels. Qt traces a large glyph afresh each time, and on a dense display even
// the number on a ball is large.
constexpr double kLarge = 63;
constexpr double kLargestKept = 400;
constexpr double kLargestDrawn = 8000;

// The resized faces cost one each, so this counts faces; the two limits below are in bytes, as
// their images are inserted with their size as the cost.
constexpr qsizetype kFacesKept = 48;
constexpr qsizetype kGlyphBytesKept = 6 << 20;
constexpr qsizetype kCoverageBytesKept = 2 << 20;

/// The glyphs that may show on the painter's device, their places scaled by `zoom`.
QGlyphRun inView(const QPainter& painter, const QGlyphRun& run, double zoom) {
    // A place is the glyph's origin, and its ink may reach well beyond that. Two font sizes of
    // margin on each side keep a glyph whose origin is out of view but whose ink is not.
    const double reach = 2 * run.rawFont().pixelSize() * zoom;
    const QRectF near = painter.transform()
                            .inverted()
                            .mapRect(QRectF(painter.viewport()))
                            .adjusted(-reach, -reach, reach, reach);
    const QList<quint32> allIndexes = run.glyphIndexes();
    const QList<QPointF> allPlaces = run.positions();
    QList<quint32> indexes;
    QList<QPointF> places;
    for (qsizetype glyph = 0; glyph < allIndexes.size(); ++glyph) {
        if (!near.contains(allPlaces[glyph] * zoom)) continue;
        indexes.append(allIndexes[glyph]);
        places.append(allPlaces[glyph] * zoom);
    }
    // The run has no font yet; draw gives it the resized one.
    QGlyphRun shown;
    shown.setGlyphIndexes(indexes);
    shown.setPositions(places);
    return shown;
}

}  // namespace

GlyphPainter::GlyphPainter()
    : faces_(kFacesKept), coverage_(kCoverageBytesKept), largeGlyphs_(kGlyphBytesKept) {}

void GlyphPainter::draw(QPainter& painter, const QGlyphRun& run, double zoom) {
    const double pixelSize = run.rawFont().pixelSize() * zoom;
    if (pixelSize < 1 || pixelSize > kLargestDrawn) return;
    QGlyphRun shown = inView(painter, run, zoom);
    if (shown.isEmpty()) return;
    shown.setRawFont(sized(run.rawFont(), pixelSize));

    // A stamp is an upright image at one size, so a painter that scales or turns leaves the run to
    // Qt. With no such transform, a 40 pixel font at zoom 2 is 80 pixels and is stamped, while at
    // zoom 1.5 it is 60 and goes to Qt.
    const bool upright = painter.transform().type() <= QTransform::TxTranslate;
    // The face is asked about at its unzoomed size, so that zooming adds no entries to the table
    // of known faces.
    if (upright && pixelSize > kLarge && pixelSize <= kLargestKept && !isPictured(run.rawFont())) {
        stamp(painter, shown);
    } else {
        painter.drawGlyphRun({}, shown);
    }
}

bool GlyphPainter::isPictured(const QRawFont& face) {
    if (const auto known = pictured_.constFind(face); known != pictured_.cend()) return *known;
    const bool pictured = std::ranges::any_of(std::array{"CBLC", "sbix", "COLR"}, [&](auto table) {
        return !face.fontTable(table).isEmpty();
    });
    pictured_.insert(face, pictured);
    return pictured;
}

QRawFont GlyphPainter::sized(const QRawFont& face, double pixelSize) {
    if (const QRawFont* known = faces_.object({face, pixelSize})) return *known;
    QRawFont made = face;
    made.setPixelSize(pixelSize);
    // The cache owns what it is given and may delete it at a later insertion, so callers get a
    // copy and no pointer into it.
    faces_.insert({face, pixelSize}, new QRawFont(made));
    return made;
}

void GlyphPainter::stamp(QPainter& painter, const QGlyphRun& run) {
    const QColor color = painter.pen().color();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    const QTransform placement = painter.transform();
    painter.save();
    // The places are mapped by hand below, so the painter itself must draw in untransformed
    // coordinates.
    painter.resetTransform();
    // The pen's alpha is applied here and left out of the image's key, so one image serves a
    // colour at each opacity.
    painter.setOpacity(color.alphaF());
    for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph) {
        const QImage image = imageOf({{run.rawFont(), indexes[glyph]}, color.rgb()});
        // Rounding to a whole pixel lets one image serve all fractional places: a glyph at x 10.6
        // with an offset of -1 lands at 11 - 1 = 10.
        drawAsIs(painter, placement.map(places[glyph]).toPoint() + image.offset(), image);
    }
    painter.restore();
}

QImage GlyphPainter::imageOf(const ColoredGlyph& colored) {
    if (const QImage* known = largeGlyphs_.object(colored)) return *known;
    const QImage coverage = coverageOf(colored.glyph);
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    image.setOffset(coverage.offset());
    image.fill(QColor(colored.color));
    {
        QPainter painter(&image);
        // Keeps the fill in proportion to the mask's alpha: where the glyph covers half a pixel,
        // half of the colour stays.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, coverage);
    }
    largeGlyphs_.insert(colored, new QImage(image), image.sizeInBytes());
    return image;
}

QImage GlyphPainter::coverageOf(const Glyph& glyph) {
    if (const QImage* known = coverage_.object(glyph)) return *known;
    const QPainterPath outline = glyph.face.pathForGlyph(glyph.index);
    // The control points enclose the curves, so nothing is cut off. An outline from -0.5 to 40.2
    // spans -1 to 41, and one more pixel makes it 43 wide. A glyph without an outline, such as a
    // space, still gets one blank pixel instead of a null image.
    const QRect box = outline.controlPointRect().toAlignedRect().adjusted(0, 0, 1, 1);
    QImage image(box.size(), QImage::Format_Alpha8);
    image.setOffset(box.topLeft());
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath placed = outline.translated(-box.topLeft());
        // With the default odd-even rule, parts of a glyph that overlap would cancel out and leave
        // holes.
        placed.setFillRule(Qt::WindingFill);
        painter.fillPath(placed, Qt::black);
    }
    coverage_.insert(glyph, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace drawpulse
