#include "platform/qt/pieced_line.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace drawpulse {
namespace {
using namespace Qt::StringLiterals;

constexpr int kInView = 300;

QFont fieldFont() {
    QFont font;
    font.setPixelSize(16);
    return font;
}

/// In words of letters and emoji, 29 characters each time.
QString longText(qsizetype times = 10'000 / 29) {
    return u"Pick 3 😀 on Friday, 🇯🇵 twice! "_s.repeated(times);
}

/// Letters in no order, and no blank among them, as in a long address or code that is pasted.
QString wordWithoutEnd() {
    QString text;
    for (std::uint32_t seed = 1; text.size() < 10'000;) {
        seed = seed * 1'103'515'245 + 12'345;
        text += QChar(u'a' + (seed >> 16) % 26);
    }
    return text;
}

/// The cost of drawing what is in view when the line is scrolled so that `x` is at its middle.
qsizetype drawnAround(const PiecedLine& line, double x) {
    QImage image(kInView, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const qsizetype before = line.cost().drawn;
    line.draw(painter, {kInView / 2.0 - x, 20}, {}, x - kInView / 2.0, x + kInView / 2.0);
    return line.cost().drawn - before;
}

// A key in a long text of emoji lays out and draws no more than around the caret: each emoji's
// picture is decoded wherever its glyph is measured or drawn.
TEST(PiecedLine, LaysOutAndDrawsOnlyWhatAKeyChangedAndWhatIsInView) {
    constexpr qsizetype kAround = 200;
    for (QString text : {longText(), wordWithoutEnd()}) {
        PiecedLine line;
        line.setText(text, fieldFont(), true, {});
        EXPECT_EQ(line.cost().laidOut, text.size());

        for (const qsizetype at : {text.size(), text.size() / 2, qsizetype{3}}) {
            SCOPED_TRACE(text.left(10).toStdString() + " at " + std::to_string(at));
            const qsizetype before = line.cost().laidOut;
            text.insert(at, u'x');
            line.setText(text, fieldFont(), true, {});
            EXPECT_LT(line.cost().laidOut - before, kAround);
            EXPECT_LT(drawnAround(line, line.cursorToX(static_cast<int>(at))), kAround);
        }
    }
}

// What an input method composes is laid out afresh as it grows, and the rest is kept.
TEST(PiecedLine, LaysOutAroundACompositionAlone) {
    constexpr qsizetype kAround = 200;
    QString text = longText();
    const int at = static_cast<int>(text.size() / 2);
    PiecedLine line;
    line.setText(text, fieldFont(), true, {});
    for (const QString& composed : {u"か"_s, u"かん"_s, u"感"_s}) {
        SCOPED_TRACE(composed.toStdString());
        const qsizetype before = line.cost().laidOut;
        line.setText(QString(text).insert(at, composed), fieldFont(), true,
                     {.start = at, .length = static_cast<int>(composed.size())});
        EXPECT_LT(line.cost().laidOut - before, kAround);
    }
    const qsizetype before = line.cost().laidOut;
    line.setText(text.insert(at, u"感"_s), fieldFont(), true, {});
    EXPECT_LT(line.cost().laidOut - before, kAround);
}

// Laid out in pieces, the text has its glyphs where it would have them laid out whole.
TEST(PiecedLine, PlacesEachCharacterWhereTheWholeLineWould) {
    // Qt shapes a long text in stretches of 8,192 units, and breaks up a character that the end of
    // one cuts, as pieces never do: the whole line is only right before that.
    const QString text = longText(200);
    PiecedLine pieced;
    pieced.setText(text, fieldFont(), true, {});
    // A mark that reads from the right, and is shown as nothing, keeps the line whole.
    PiecedLine whole;
    whole.setText(text + u"\u200F"_s, fieldFont(), true, {});
    ASSERT_EQ(whole.cost().laidOut, text.size() + 1);

    EXPECT_NEAR(pieced.width(), whole.cursorToX(static_cast<int>(text.size())), 0.01);
    for (int position = 0; position < text.size(); position += 37) {
        SCOPED_TRACE(position);
        const double x = whole.cursorToX(position);
        EXPECT_NEAR(pieced.cursorToX(position), x, 0.01);
        EXPECT_EQ(pieced.xToCursor(x + 0.5), whole.xToCursor(x + 0.5));
    }
}

}  // namespace
}  // namespace drawpulse
