#pragma once

#include <QFont>
#include <QHash>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace drawpulse {

/// One line of a field's text, laid out in pieces that are each kept while their text stays the
/// same, so that a key lays out what it changed and the field draws only what is in view. A colour
/// emoji's picture is decoded each time its glyph is measured or drawn, and a long text holds
/// thousands.
class PiecedLine {
public:
    /// What it has cost since it was made, in UTF-16 units.
    struct Cost {
        qsizetype laidOut = 0;
        qsizetype drawn = 0;
    };

    /// What an input method is composing, within the text.
    struct Composition {
        int start = 0;
        int length = 0;
        /// From the start of the text.
        QList<QTextLayout::FormatRange> formats;
    };

    /// Keeps the pieces of the text before whose text is the same, and lays the others out, with
    /// the emoji in colour where `hasColouredEmoji` says so. The pieces that the composition
    /// touches are laid out afresh with its formats alone, so that what it composes keeps one look
    /// as it grows rather than turning into a picture part of the way.
    void setText(const QString& text, const QFont& font, bool hasColouredEmoji,
                 const Composition& composition);

    double width() const;
    double cursorToX(int position) const;
    int xToCursor(double x,
                  QTextLine::CursorPosition at = QTextLine::CursorBetweenCharacters) const;
    /// Draws those pieces that reach between `from` and `to` from the start of the line, with the
    /// line's start and baseline at `origin`.
    void draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& selections,
              double from, double to) const;

    const Cost& cost() const { return cost_; }

private:
    struct Piece {
        int start;
        /// From the start of the line.
        double x;
        std::shared_ptr<const QTextLayout> layout;
        /// Whether a later text may take it as it is.
        bool isKept;
    };

    std::shared_ptr<const QTextLayout> layOut(const QString& text,
                                              const QList<QTextLayout::FormatRange>& formats);
    const Piece& pieceAt(int position) const;

    QFont font_;
    bool hasColouredEmoji_ = false;
    /// In order, the first at 0.
    std::vector<Piece> pieces_;
    mutable Cost cost_;
};

}  // namespace drawpulse
