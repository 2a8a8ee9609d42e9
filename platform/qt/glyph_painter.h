#pragma once

#include <QCache>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace drawpulse {

/// Draws glyphs at any size, and keeps the pixels of those drawn last.
class GlyphPainter {
public:
    GlyphPainter();

    /// Draws `run` with its font and its places scaled by `zoom`, in the colour of the pen.
    void draw(QPainter& painter, const QGlyphRun& run, double zoom);

private:
    struct Glyph {
        QRawFont face;
        quint32 index;

        bool operator==(const Glyph&) const = default;
        friend std::size_t qHash(const Glyph& glyph, std::size_t seed) {
            return qHashMulti(seed, glyph.face, glyph.index);
        }
    };
    struct ColoredGlyph {
        Glyph glyph;
        QRgb color;

        bool operator==(const ColoredGlyph&) const = default;
        friend std::size_t qHash(const ColoredGlyph& colored, std::size_t seed) {
            return qHashMulti(seed, colored.glyph.face, colored.glyph.index, colored.color);
        }
    };

    /// Whether the face's glyphs are pictures, as a colour emoji's, which Qt draws itself. Once
    /// asked for the outline of one, Qt draws that glyph blank.
    bool isPictured(const QRawFont& face);
    QRawFont sized(const QRawFont& face, double pixelSize);
    void stamp(QPainter& painter, const QGlyphRun& run);
    /// Its offset is that of its corner from the glyph's place.
    QImage imageOf(const ColoredGlyph& colored);
    /// How much of each pixel the glyph covers. Tracing the outline is the dear part, and an
    /// embossed text draws each glyph in three colours.
    QImage coverageOf(const Glyph& glyph);

    /// Within each of these, Qt keeps the pixels of small glyphs itself.
    QCache<std::pair<QRawFont, double>, QRawFont> faces_;
    QCache<Glyph, QImage> coverage_;
    QCache<ColoredGlyph, QImage> largeGlyphs_;
    /// At the size of shaping. The faces are few.
    QHash<QRawFont, bool> pictured_;
};

}  // namespace drawpulse
