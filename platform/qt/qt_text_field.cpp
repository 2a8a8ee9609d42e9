#include "platform/qt/qt_text_field.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/typesetter.h"
#include "platform/qt/window_points.h"

namespace drawpulse {
namespace {
using namespace Qt::StringLiterals;

constexpr Color kAccent{0.05, 0.43, 0.88};
/// The text is cut off this far inside the field's edges...
constexpr double kSideMargin = 4;
/// ...and, unless it is scrolled, starts and ends this much further in.
constexpr double kTextInset = 2;
constexpr double kCaretWidth = 1.5;

const QColor kTextColor = Qt::black;
const QColor kPlaceholderColor{150, 150, 150};
const QColor kSelectionColor{179, 215, 255};

QFont fieldFont(Graphics& graphics, const TextField::Options& options) {
    constexpr double kLargestFontSize = 200;
    // The field shapes its text itself, and would not look again for the faces of what it shows or
    // is given, so it has them all from the start.
    takeSystemFaces(graphics);
    const auto sample = graphics.layOut("", {.font = options.font});
    QFont font = static_cast<const QtTextLayout&>(*sample).font();
    font.setPixelSize(qRound(std::clamp(saneLength(options.fontSize), 1.0, kLargestFontSize)));
    return font;
}

Qt::InputMethodHints hintsFor(const TextField::Options& options) {
    Qt::InputMethodHints hints;
    if (options.inputType == TextField::InputType::Email) hints |= Qt::ImhEmailCharactersOnly;
    if (options.isSecure) {
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                 Qt::ImhNoPredictiveText;
    }
    return hints;
}

bool isLineBreak(QChar character) {
    return character.category() == QChar::Other_Control ||
           character.category() == QChar::Separator_Line ||
           character.category() == QChar::Separator_Paragraph;
}

/// Where each character of `text` starts, and where the last ends.
std::vector<int> characterStarts(const QString& text) {
    std::vector<int> starts{0};
    const CharacterEdges edges(text);
    while (starts.back() < text.size()) starts.push_back(edges.next(starts.back()));
    return starts;
}

int characterCount(const QString& text) {
    return static_cast<int>(characterStarts(text).size()) - 1;
}

/// `count` dots, one for each character that a secure field hides.
QString hidden(int count, const QFont& font) {
    constexpr char16_t kDot = u'\u25CF';
    const QChar dot = QFontMetricsF(font).inFont(kDot) ? kDot : u'*';
    return QString(count, dot);
}

/// Line breaks and other controls are shown as spaces, one for one, so that positions agree.
QString shown(QString text) {
    for (QChar& character : text) {
        if (isLineBreak(character)) character = u' ';
    }
    return text;
}

/// What is pasted into one line: each line break becomes a space.
QString asOneLine(QString text) {
    return shown(text.replace(u"\r\n"_s, u" "_s));
}

template <LineEditor::Move kMove, bool kSelects>
void moveCaret(LineEditor& editor) {
    editor.move(kMove, kSelects);
}

template <LineEditor::Move kMove>
void erase(LineEditor& editor) {
    editor.erase(kMove);
}

/// The keys that Qt names, each with what it does, tried in turn.
struct KeyStep {
    QKeySequence::StandardKey key;
    void (*take)(LineEditor& editor);
};

using enum LineEditor::Move;
constexpr KeyStep kKeySteps[] = {
    {QKeySequence::MoveToPreviousChar, moveCaret<PreviousCharacter, false>},
    {QKeySequence::MoveToNextChar, moveCaret<NextCharacter, false>},
    {QKeySequence::MoveToPreviousWord, moveCaret<PreviousWord, false>},
    {QKeySequence::MoveToNextWord, moveCaret<NextWord, false>},
    {QKeySequence::MoveToStartOfLine, moveCaret<Start, false>},
    {QKeySequence::MoveToEndOfLine, moveCaret<End, false>},
    {QKeySequence::MoveToStartOfDocument, moveCaret<Start, false>},
    {QKeySequence::MoveToEndOfDocument, moveCaret<End, false>},
    {QKeySequence::SelectPreviousChar, moveCaret<PreviousCharacter, true>},
    {QKeySequence::SelectNextChar, moveCaret<NextCharacter, true>},
    {QKeySequence::SelectPreviousWord, moveCaret<PreviousWord, true>},
    {QKeySequence::SelectNextWord, moveCaret<NextWord, true>},
    {QKeySequence::SelectStartOfLine, moveCaret<Start, true>},
    {QKeySequence::SelectEndOfLine, moveCaret<End, true>},
    {QKeySequence::SelectStartOfDocument, moveCaret<Start, true>},
    {QKeySequence::SelectEndOfDocument, moveCaret<End, true>},
    {QKeySequence::SelectAll, [](LineEditor& editor) { editor.selectAll(); }},
    {QKeySequence::Deselect, [](LineEditor& editor) { editor.placeCaret(editor.caret(), false); }},
    {QKeySequence::Delete, erase<NextCharacter>},
    {QKeySequence::DeleteStartOfWord, erase<PreviousWord>},
    {QKeySequence::DeleteEndOfWord, erase<NextWord>},
    {QKeySequence::DeleteEndOfLine, erase<End>},
    {QKeySequence::DeleteCompleteLine,
     [](LineEditor& editor) {
         editor.selectAll();
         editor.erase(End);
     }},
    {QKeySequence::Undo, [](LineEditor& editor) { editor.undo(); }},
    {QKeySequence::Redo, [](LineEditor& editor) { editor.redo(); }},
};

/// Which desktops take which for redo differs, and people use both.
bool isRedo(const QKeyEvent& event) {
    const QKeyCombination combination = event.keyCombination();
    return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

/// What a key types, if anything. Control alone, or with Shift, types nothing, but Control with Alt
/// is how some keyboards reach their third character on a key.
QString typedBy(const QKeyEvent& event) {
    const QString text = event.text();
    const auto held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (text.isEmpty() || held == Qt::ControlModifier) return {};
    const char32_t first = text.toUcs4().value(0);
    const auto category = QChar::category(first);
    const bool types = QChar::isPrint(first) || category == QChar::Other_Format ||
                       category == QChar::Other_PrivateUse;
    return types ? text : QString();
}

/// The questions of the input method that the field answers.
constexpr Qt::InputMethodQuery kAnswered[] = {
    Qt::ImEnabled,
    Qt::ImHints,
    Qt::ImReadOnly,
    Qt::ImFont,
    Qt::ImCursorRectangle,
    Qt::ImAnchorRectangle,
    Qt::ImInputItemClipRectangle,
    Qt::ImCursorPosition,
    Qt::ImAbsolutePosition,
    Qt::ImAnchorPosition,
    Qt::ImSurroundingText,
    Qt::ImTextBeforeCursor,
    Qt::ImTextAfterCursor,
    Qt::ImCurrentSelection,
};

}  // namespace

QtTextField::QtTextField(Stage& stage, const Options& options,
                         std::function<void(QtTextField&)> askForFocus,
                         std::function<void(const QString&)> offerSelection)
    : TextField(stage, options),
      editor_(QString::fromStdString(options.text), options.isSecure),
      font_(fieldFont(stage.graphics(), options)),
      placeholder_(QString::fromStdString(options.placeholder)),
      isSecure_(options.isSecure),
      hints_(hintsFor(options)),
      hasBackground_(options.hasBackground),
      askForFocus_(std::move(askForFocus)),
      offerSelection_(std::move(offerSelection)),
      textBeforeEdit_(editor_.text()) {
    layOut();
    blockInput();
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

std::string QtTextField::text() const {
    return editor_.text().toStdString();
}

void QtTextField::setFocused(bool focused) {
    if (!focused) endComposition();
    isFocused_ = focused;
    editor_.placeCaret(editor_.caret(), false);
    update();
    report({.phase = focused ? InputEvent::Phase::Began : InputEvent::Phase::Ended});
}

void QtTextField::take(QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
            takeKey(static_cast<const QKeyEvent&>(event));
            break;
        case QEvent::InputMethod:
            takeComposition(static_cast<const QInputMethodEvent&>(event));
            break;
        case QEvent::InputMethodQuery:
            answer(static_cast<QInputMethodQueryEvent&>(event));
            break;
        default:
            break;
    }
}

void QtTextField::drawContent(Canvas& canvas) const {
    constexpr double kCornerRadius = 5;
    const Rect whole = area();
    if (hasBackground_) {
        canvas.drawShape(whole, kCornerRadius, kWhite, {isFocused_ ? kAccent : grey(0.75), 1});
    }
    if (!pixels_) pixels_ = paintText();
    if (pixels_) canvas.drawPicture(*pixels_, {0, 0, whole.width, whole.height}, whole);

    // At the moving end of a selection too, which shows where the next key takes it.
    const bool showsCaret = composition_.text.isEmpty() || composition_.showsCaret;
    if (!isFocused_ || !showsCaret) return;
    // A bar of its own colour, since nothing beneath it would show through an inverted one.
    const Rect caret = barAt(caretX());
    canvas.drawShape({whole.x + caret.x, whole.y + caret.y, caret.width, caret.height}, 0, kAccent,
                     {});
}

std::unique_ptr<QtPicture> QtTextField::paintText() const {
    const double scale = stage().screen().scale;
    const QSize pixels = pixelsToHold(size(), scale);
    if (!isKeepable(pixels)) return nullptr;
    QImage image(pixels, formatFor(false));
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    {
        QPainter painter(&image);
        painter.setClipRect(QRectF(kSideMargin, 0, size().width - 2 * kSideMargin, size().height));
        painter.setPen(showsPlaceholder_ ? kPlaceholderColor : kTextColor);
        QList<QTextLayout::FormatRange> selections;
        if (isFocused_ && editor_.hasSelection() && composition_.text.isEmpty()) {
            const int start = shownPosition(editor_.selectionStart());
            QTextCharFormat format;
            format.setBackground(kSelectionColor);
            format.setForeground(kTextColor);
            selections.append({.start = start,
                               .length = shownPosition(editor_.selectionEnd()) - start,
                               .format = format});
        }
        // What reaches into view, with room for the ink that stands out of a glyph's box.
        const double overhang = font_.pixelSize();
        line_.draw(painter, {textLeft(), baseline()}, selections,
                   kSideMargin - textLeft() - overhang,
                   size().width - kSideMargin - textLeft() + overhang);
    }
    image.setDevicePixelRatio(1);
    return std::make_unique<QtPicture>(std::move(image), size(), scale);
}

void QtTextField::takeKey(const QKeyEvent& event) {
    const auto step = std::ranges::find_if(
        kKeySteps, [&](const KeyStep& known) { return event.matches(known.key); });
    const bool copies = event.matches(QKeySequence::Copy);
    const bool cuts = event.matches(QKeySequence::Cut);
    const bool pastes = event.matches(QKeySequence::Paste);
    const bool erasesBack = event.key() == Qt::Key_Backspace;
    const bool submits = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool redoes = isRedo(event);
    const QString typed = typedBy(event);
    const bool isKnown = step != std::end(kKeySteps) || redoes || copies || cuts || pastes ||
                         erasesBack || submits || !typed.isEmpty();
    if (!isKnown) return;

    endComposition();
    if (step != std::end(kKeySteps)) {
        step->take(editor_);
    } else if (redoes) {
        editor_.redo();
    } else if (copies) {
        copy();
    } else if (cuts) {
        // A secure field keeps what it hides.
        if (!isSecure_ && editor_.hasSelection()) {
            copy();
            // Which way makes no difference to a selection.
            editor_.erase(NextCharacter);
        }
    } else if (pastes) {
        editor_.paste(asOneLine(QGuiApplication::clipboard()->text()));
    } else if (erasesBack) {
        editor_.erase(PreviousCharacter);
    } else if (!submits) {
        editor_.type(typed);
    }
    update();
    if (submits) report({.phase = InputEvent::Phase::Submitted});
}

void QtTextField::takeComposition(const QInputMethodEvent& event) {
    // Whatever else the input method does, it gives its text in place of what is selected.
    const bool gives = !event.commitString().isEmpty() || event.replacementLength() > 0 ||
                       event.preeditString() != composition_.text;
    if (gives) {
        editor_.commit(event.commitString(), event.replacementStart(), event.replacementLength());
    }
    composition_ = {.text = event.preeditString(),
                    .caret = static_cast<int>(event.preeditString().size())};
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                composition_.formats.append(
                    {.start = attribute.start, .length = attribute.length, .format = format});
            }
        } else if (attribute.type == QInputMethodEvent::Cursor) {
            composition_.caret =
                std::clamp(attribute.start, 0, static_cast<int>(composition_.text.size()));
            composition_.showsCaret = attribute.length > 0;
        } else if (attribute.type == QInputMethodEvent::Selection) {
            editor_.select(attribute.start, attribute.start + attribute.length);
        }
    }
    update();
}

void QtTextField::answer(QInputMethodQueryEvent& query) const {
    for (const Qt::InputMethodQuery asked : kAnswered) {
        if (query.queries().testFlag(asked)) query.setValue(asked, answerTo(asked));
    }
    query.accept();
}

QVariant QtTextField::answerTo(Qt::InputMethodQuery query) const {
    // The input method learns nothing of what a secure field hides.
    const QString text = isSecure_ ? QString() : editor_.text();
    const int caret = isSecure_ ? 0 : editor_.caret();
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImHints:
            return static_cast<int>(hints_);
        case Qt::ImReadOnly:
            return false;
        case Qt::ImFont:
            return font_;
        case Qt::ImCursorRectangle:
            return inWindowPoints(*this, barAt(caretX()));
        case Qt::ImAnchorRectangle:
            return inWindowPoints(*this, barAt(line_.cursorToX(shownPosition(editor_.anchor()))));
        case Qt::ImInputItemClipRectangle:
            return inWindowPoints(*this, {0, 0, size().width, size().height});
        case Qt::ImCursorPosition:
        case Qt::ImAbsolutePosition:
            return caret;
        case Qt::ImAnchorPosition:
            return isSecure_ ? 0 : editor_.anchor();
        case Qt::ImSurroundingText:
            return text;
        case Qt::ImTextBeforeCursor:
            return text.left(caret);
        case Qt::ImTextAfterCursor:
            return text.mid(caret);
        case Qt::ImCurrentSelection:
            return isSecure_ ? QString() : editor_.selectedText();
        default:
            return {};
    }
}

void QtTextField::endComposition() {
    if (composition_.text.isEmpty()) return;
    // An input method that is asked gives what it composed with an event of its own.
    QGuiApplication::inputMethod()->commit();
    if (composition_.text.isEmpty()) return;
    // Without one, what was shown stays.
    editor_.commit(std::exchange(composition_, {}).text, 0, 0);
}

void QtTextField::follow(const Touch& touch) {
    const double x = touch.at.x - stageBounds().x;
    if (touch.phase == TouchPhase::Began) {
        stage().touches().focus(*this);
        askForFocus_(*this);
        endComposition();
        if (isSecondPress(touch)) {
            editor_.selectWordAt(
                textPosition(line_.xToCursor(x - textLeft(), QTextLine::CursorOnCharacter)));
        } else {
            editor_.placeCaret(positionAt(x), false);
        }
        lastPress_ = {stage().clock().now(), touch.at};
        isPressed_ = true;
    } else if (isPressed_ && !touch.isOver()) {
        editor_.placeCaret(positionAt(x), true);
    } else {
        // Letting go leaves the caret and the selection where the last move put them.
        isPressed_ = false;
        offerSelection();
        return;
    }
    update();
}

bool QtTextField::isSecondPress(const Touch& touch) const {
    const Duration interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return lastPress_ && !Touch{.at = touch.at, .start = lastPress_->at}.hasStrayed() &&
           stage().clock().now() - lastPress_->time < interval;
}

int QtTextField::positionAt(double x) const {
    return textPosition(line_.xToCursor(x - textLeft()));
}

void QtTextField::copy() const {
    if (isSecure_ || !editor_.hasSelection()) return;
    QGuiApplication::clipboard()->setText(editor_.selectedText());
}

void QtTextField::offerSelection() {
    if (!editor_.hasSelection()) {
        offered_ = {};
        return;
    }
    const std::pair selection{editor_.selectionStart(), editor_.selectionEnd()};
    if (isSecure_ || selection == offered_) return;
    offered_ = selection;
    offerSelection_(editor_.selectedText());
}

void QtTextField::update() {
    layOut();
    changed();
    if (isFocused_) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    // A drag offers what it selected once it ends.
    if (!isPressed_) offerSelection();
    if (editor_.text() != textBeforeEdit_) reportEdit();
}

void QtTextField::layOut() {
    pixels_.reset();
    const QString& text = editor_.text();
    characterStarts_ = isSecure_ ? characterStarts(text) : std::vector<int>();
    QString shownText =
        isSecure_ ? hidden(static_cast<int>(characterStarts_.size()) - 1, font_) : shown(text);
    const int caret = shownPosition(editor_.caret());
    PiecedLine::Composition composition;
    if (!composition_.text.isEmpty()) {
        const QString composed =
            isSecure_ ? hidden(characterCount(composition_.text), font_) : shown(composition_.text);
        shownText.insert(caret, composed);
        composition = {.start = caret, .length = static_cast<int>(composed.size())};
        for (const QTextLayout::FormatRange& range : std::as_const(composition_.formats)) {
            if (!isSecure_) {
                composition.formats.append({range.start + caret, range.length, range.format});
            }
        }
    }
    showsPlaceholder_ = shownText.isEmpty();
    const double room = std::max(size().width - 2 * (kSideMargin + kTextInset), 0.0);
    if (showsPlaceholder_) {
        shownText = QFontMetricsF(font_).elidedText(shown(placeholder_), Qt::ElideRight, room);
    }
    line_.setText(shownText, font_, !isSecure_, composition);

    // As little as keeps the caret in view, and never so far that room is left after the end.
    // A text that reads from the right and fits stands at the right.
    const double width = line_.width();
    if (width <= room) {
        scroll_ = shownText.isRightToLeft() ? width - room : 0;
        return;
    }
    const double caretAt = caretX();
    scroll_ = std::clamp(scroll_, caretAt - room, caretAt);
    scroll_ = std::clamp(scroll_, 0.0, width - room);
}

void QtTextField::reportEdit() {
    const QString oldText = std::exchange(textBeforeEdit_, editor_.text());
    std::u32string deleted = oldText.toStdU32String();
    std::u32string added = editor_.text().toStdU32String();

    // The change ends at the caret, which tells which of two equal characters is the new one.
    auto afterCaret = editor_.text().mid(editor_.caret()).toUcs4().size();
    for (; afterCaret > 0 && deleted.ends_with(added.back()); --afterCaret) {
        deleted.pop_back();
        added.pop_back();
    }
    const auto kept = std::ranges::mismatch(deleted, added).in1 - deleted.begin();
    report({.phase = InputEvent::Phase::Editing,
            .oldText = oldText.toStdString(),
            .startPosition = static_cast<int>(kept + 1),
            .numDeleted = static_cast<int>(std::ssize(deleted) - kept),
            .newCharacters = QString::fromStdU32String(added.substr(kept)).toStdString()});
}

int QtTextField::shownPosition(int position) const {
    if (!isSecure_) return position;
    return static_cast<int>(std::ranges::lower_bound(characterStarts_, position) -
                            characterStarts_.begin());
}

int QtTextField::textPosition(int shownPosition) const {
    if (showsPlaceholder_) return 0;
    if (!isSecure_) return shownPosition;
    const int last = static_cast<int>(characterStarts_.size()) - 1;
    return characterStarts_[std::clamp(shownPosition, 0, last)];
}

double QtTextField::caretX() const {
    int caret = shownPosition(editor_.caret());
    if (!composition_.text.isEmpty()) {
        caret += isSecure_ ? characterCount(composition_.text) : composition_.caret;
    }
    return line_.cursorToX(caret);
}

double QtTextField::textLeft() const {
    // On whole pixels, so that the glyphs look the same wherever the text is scrolled to.
    const double scale = stage().screen().scale;
    return std::round((kSideMargin + kTextInset - scroll_) * scale) / scale;
}

double QtTextField::baseline() const {
    // The font's own line, whatever faces stand in for it, is in the middle of the field. It is
    // measured in whole units, as Qt's own fields measure it, so that the text stands where it did.
    const QFontMetrics metrics(font_);
    const double scale = stage().screen().scale;
    const double middle = (size().height + metrics.ascent() - metrics.descent()) / 2;
    return std::floor(middle * scale + 0.5) / scale;
}

Rect QtTextField::barAt(double x) const {
    const QFontMetricsF metrics(font_);
    const double height = metrics.ascent() + metrics.descent();
    return Rect::around({textLeft() + x, baseline() - metrics.ascent() + height / 2},
                        {kCaretWidth, height});
}

}  // namespace drawpulse
