#include "platform/qt/pieced_line.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/line_editor.h"
#include "platform/qt/typesetter.h"

namespace drawpulse {
namespace {

/// Far wider than any line that the field would be given.
constexpr double kWidestLine = 1e6;
/// A shorter text is one piece.
constexpr qsizetype kShortestPieced = 256;
/// A piece ends at an edge that the hash of the units before it picks, one in `kCutEvery` of those
/// after a blank and one in `kCutInWordEvery` of the others, and so ends where it did before
/// wherever the text changed before it.
constexpr std::size_t kCutEvery = 4;
constexpr std::size_t kCutInWordEvery = 32;
constexpr qsizetype kHashedUnits = 8;
/// ...or, where the hash picks no edge, as in a text that repeats itself, here.
constexpr int kLongestPiece = 32;
/// Each piece takes some 3 KiB, and in a text that repeats itself the hash may pick every edge.
constexpr int kShortestPiece = 16;

/// Whether every character of `text` stands at the paragraph's level when it reads from the left:
/// then its pieces can stand side by side in order, each laid out on its own. A text that also
/// reads from the right is laid out whole, as its order across pieces would depend on them all.
bool readsFromTheLeftThroughout(const QString& text) {
    return std::ranges::none_of(text, [](QChar unit) {
        switch (unit.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirLRI:
            case QChar::DirFSI:
            case QChar::DirPDF:
            case QChar::DirPDI:
                return true;
            default:
                return false;
        }
    });
}

/// Where each piece starts.
std::vector<int> cuts(const QString& text) {
    std::vector<int> starts{0};
    if (text.size() < kShortestPieced || !readsFromTheLeftThroughout(text)) return starts;
    const CharacterEdges edges(text);
    const int end = static_cast<int>(text.size());
    for (int at = 1; at < end; ++at) {
        const bool isLong = at - starts.back() >= kLongestPiece;
        const std::size_t every = text.at(at - 1).isSpace() ? kCutEvery : kCutInWordEvery;
        const bool isPicked =
            at - starts.back() >= kShortestPiece &&
            qHash(QStringView(text).mid(at - kHashedUnits, kHashedUnits)) % every == 0;
        if ((isLong || isPicked) && edges.isEdge(at)) starts.push_back(at);
    }
    return starts;
}

/// Those of `formats` that touch `from` to `to`, from `from`.
QList<QTextLayout::FormatRange> within(const QList<QTextLayout::FormatRange>& formats, int from,
                                       int to) {
    QList<QTextLayout::FormatRange> found;
    for (const QTextLayout::FormatRange& range : formats) {
        const int start = std::max(range.start, from);
        const int end = std::min(range.start + range.length, to);
        if (start < end) found.append({start - from, end - start, range.format});
    }
    return found;
}

}  // namespace

void PiecedLine::setText(const QString& text, const QFont& font, bool hasColouredEmoji,
                         const Composition& composition) {
    QHash<QString, std::shared_ptr<const QTextLayout>> kept;
    if (font == font_ && hasColouredEmoji == hasColouredEmoji_) {
        for (const Piece& piece : pieces_) {
            if (piece.isKept) kept.insert(piece.layout->text(), piece.layout);
        }
    }
    font_ = font;
    hasColouredEmoji_ = hasColouredEmoji;
    pieces_.clear();

    const std::vector<int> starts = cuts(text);
    double x = 0;
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const int start = starts[index];
        const int end =
            index + 1 < starts.size() ? starts[index + 1] : static_cast<int>(text.size());
        const QString pieceText = text.mid(start, end - start);
        const bool isComposed = composition.length > 0 &&
                                start < composition.start + composition.length &&
                                end > composition.start;
        std::shared_ptr<const QTextLayout> layout;
        if (isComposed) {
            layout = layOut(pieceText, within(composition.formats, start, end));
        } else if (!(layout = kept.value(pieceText))) {
            layout = layOut(pieceText, hasColouredEmoji_ ? emojiFormats(pieceText)
                                                         : QList<QTextLayout::FormatRange>());
        }
        const bool isKept = !isComposed;
        pieces_.push_back({start, x, layout, isKept});
        x += layout->lineAt(0).naturalTextWidth();
    }
}

double PiecedLine::width() const {
    const Piece& last = pieces_.back();
    return last.x + last.layout->lineAt(0).naturalTextWidth();
}

double PiecedLine::cursorToX(int position) const {
    const Piece& piece = pieceAt(position);
    return piece.x + piece.layout->lineAt(0).cursorToX(position - piece.start);
}

int PiecedLine::xToCursor(double x, QTextLine::CursorPosition at) const {
    const auto after = std::ranges::upper_bound(pieces_, x, {}, &Piece::x);
    const Piece& piece = after == pieces_.begin() ? pieces_.front() : *std::prev(after);
    return piece.start + piece.layout->lineAt(0).xToCursor(x - piece.x, at);
}

void PiecedLine::draw(QPainter& painter, QPointF origin,
                      const QList<QTextLayout::FormatRange>& selections, double from,
                      double to) const {
    for (const Piece& piece : pieces_) {
        const QTextLine line = piece.layout->lineAt(0);
        if (piece.x > to || piece.x + line.naturalTextWidth() < from) continue;
        const int end = piece.start + static_cast<int>(piece.layout->text().size());
        piece.layout->draw(&painter, {origin.x() + piece.x, origin.y() - line.ascent()},
                           within(selections, piece.start, end));
        cost_.drawn += end - piece.start;
    }
}

std::shared_ptr<const QTextLayout> PiecedLine::layOut(
    const QString& text, const QList<QTextLayout::FormatRange>& formats) {
    // The text's own direction, from its first letter, so that a line of Hebrew or Arabic reads
    // from the right with its numbers in order.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::NoWrap);
    auto layout = std::make_shared<QTextLayout>(text, font_);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kWidestLine);
    line.setPosition({0, 0});
    layout->endLayout();
    cost_.laidOut += text.size();
    return layout;
}

const PiecedLine::Piece& PiecedLine::pieceAt(int position) const {
    const auto after = std::ranges::upper_bound(pieces_, position, {}, &Piece::start);
    return after == pieces_.begin() ? pieces_.front() : *std::prev(after);
}

}  // namespace drawpulse
