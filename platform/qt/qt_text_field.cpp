#include "platform/qt/qt_text_field.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "platform/display/stage.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/typesetter.h"

namespace drawpulse {
namespace {

constexpr Color kAccent{0.05, 0.43, 0.88};
constexpr int kSideMargin = 4;

QPalette fieldPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Highlight, QColor(179, 215, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QLineEdit* makeEdit(Graphics& graphics, const TextField::Options& options) {
    constexpr double kLargestFontSize = 200;
    // The field shapes its text itself, and would not look again for the faces of what it shows or
    // is given, so it has them all from the start.
    takeSystemFaces(graphics);
    const auto sample = graphics.layOut("", {.font = options.font});
    QFont font = static_cast<const QtTextLayout&>(*sample).font();
    font.setPixelSize(qRound(std::clamp(saneLength(options.fontSize), 1.0, kLargestFontSize)));

    auto* edit = new QLineEdit(QString::fromStdString(options.text));
    edit->setFont(font);
    edit->setPalette(fieldPalette());
    edit->setFrame(false);
    edit->setTextMargins(kSideMargin, 0, kSideMargin, 0);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setPlaceholderText(QString::fromStdString(options.placeholder));
    edit->setCursorPosition(0);
    if (options.inputType == TextField::InputType::Email) {
        edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    }
    if (options.isSecure) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

QtTextField::QtTextField(Stage& stage, const Options& options,
                         std::function<void(QtTextField&)> askForFocus)
    : TextField(stage, options),
      edit_(makeEdit(stage.graphics(), options)),
      widget_(*this, std::unique_ptr<QWidget>(edit_), 1, [this] { changed(); }),
      hasBackground_(options.hasBackground),
      askForFocus_(std::move(askForFocus)),
      textBeforeEdit_(edit_->text()) {
    formatEmoji();
    QObject::connect(edit_, &QLineEdit::textChanged, [this] { formatEmoji(); });
    QObject::connect(edit_, &QLineEdit::textEdited, [this] { reportEdit(); });
    QObject::connect(edit_, &QLineEdit::returnPressed,
                     [this] { report({.phase = InputEvent::Phase::Submitted}); });
    blockInput();
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

std::string QtTextField::text() const {
    return edit_->text().toStdString();
}

void QtTextField::setFocused(bool focused) {
    isFocused_ = focused;
    edit_->deselect();
    changed();
    report({.phase = focused ? InputEvent::Phase::Began : InputEvent::Phase::Ended});
}

void QtTextField::drawContent(Canvas& canvas) const {
    constexpr double kCornerRadius = 5;
    if (hasBackground_) {
        canvas.drawShape(area(), kCornerRadius, kWhite, {isFocused_ ? kAccent : grey(0.75), 1});
    }
    widget_.draw(canvas, area());
    if (!isFocused_ || edit_->hasSelectedText()) return;

    // Qt's own caret inverts what lies beneath it, and here nothing does.
    constexpr double kCaretWidth = 1.5;
    const QRectF caret = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const Point middle{area().x + caret.center().x(), area().y + caret.center().y()};
    canvas.drawShape(Rect::around(middle, {kCaretWidth, caret.height()}), 0, kAccent, {});
}

void QtTextField::take(QEvent& event) {
    if (event.type() != QEvent::InputMethod) {
        widget_.send(event);
        return;
    }
    // Each event of the input method replaces the field's formats with its own, so the emoji's are
    // given again after it, but not while it composes: an event without the composition ends it.
    isComposing_ = true;
    widget_.send(event);
    isComposing_ = !static_cast<QInputMethodEvent&>(event).preeditString().isEmpty();
    hasEmojiFormats_ = false;
    formatEmoji();
}

void QtTextField::formatEmoji() {
    if (isComposing_) return;
    const auto formats = emojiFormats(edit_->displayText());
    if (formats.isEmpty() && !hasEmojiFormats_) return;
    hasEmojiFormats_ = !formats.isEmpty();
    // A field takes formats only along with an input method's text, placed from the caret. With no
    // text, they are those of what it shows, until its next such event.
    QList<QInputMethodEvent::Attribute> attributes;
    for (const QTextLayout::FormatRange& range : formats) {
        attributes.append({QInputMethodEvent::TextFormat, range.start - edit_->cursorPosition(),
                           range.length, range.format});
    }
    QInputMethodEvent event({}, attributes);
    widget_.send(event);
}

void QtTextField::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        stage().touches().focus(*this);
        askForFocus_(*this);
        widget_.sendMouse(
            isSecondPress(touch) ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
            touch.at);
        lastPress_ = {stage().clock().now(), touch.at};
        isPressed_ = true;
    } else if (isPressed_) {
        isPressed_ = !touch.isOver();
        widget_.sendMouse(isPressed_ ? QEvent::MouseMove : QEvent::MouseButtonRelease, touch.at);
    }
}

bool QtTextField::isSecondPress(const Touch& touch) const {
    return lastPress_ && !Touch{.at = touch.at, .start = lastPress_->at}.hasStrayed() &&
           stage().clock().now() - lastPress_->time < Duration(QApplication::doubleClickInterval());
}

void QtTextField::reportEdit() {
    const QString oldText = std::exchange(textBeforeEdit_, edit_->text());
    std::u32string deleted = oldText.toStdU32String();
    std::u32string added = edit_->text().toStdU32String();

    // The change ends at the caret, which tells which of two equal characters is the new one.
    auto afterCaret = edit_->text().mid(edit_->cursorPosition()).toUcs4().size();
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

}  // namespace drawpulse
