#pragma once

#include <QFont>
#include <QTextLayout>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/qt/line_editor.h"
#include "platform/qt/pieced_line.h"
#include "platform/qt/qt_picture.h"
#include "platform/text_field.h"

class QEvent;
class QInputMethodEvent;
class QInputMethodQueryEvent;
class QKeyEvent;

namespace drawpulse {

/// A text field that lays out and paints its text itself, with its selection, clipboard, undo and
/// the input method's composition.
class QtTextField : public TextField {
public:
    /// `askForFocus` is called when a touch begins on the field, and `offerSelection` with what
    /// is selected once a touch or a key has selected something new.
    QtTextField(Stage& stage, const Options& options, std::function<void(QtTextField&)> askForFocus,
                std::function<void(const QString&)> offerSelection);

    std::string text() const override;

    void setFocused(bool focused);
    /// What laying its line out and drawing it has cost, for whoever measures it.
    const PiecedLine::Cost& cost() const { return line_.cost(); }
    /// Takes an event of the keyboard or of the input method, or a question of the input method.
    void take(QEvent& event);

private:
    struct Press {
        Duration time;
        Point at;
    };
    /// What the input method has composed but not yet given, shown at the caret.
    struct Composition {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        /// Within the composition.
        int caret = 0;
        bool showsCaret = true;
    };

    void drawContent(Canvas& canvas) const override;
    /// What is in view of the line, with the selection; null when the field is too small or too
    /// large.
    std::unique_ptr<QtPicture> paintText() const;

    void takeKey(const QKeyEvent& event);
    void takeComposition(const QInputMethodEvent& event);
    void answer(QInputMethodQueryEvent& query) const;
    QVariant answerTo(Qt::InputMethodQuery query) const;
    /// Keeps what the input method has composed, when something else than the input method ends
    /// the composition.
    void endComposition();

    void follow(const Touch& touch);
    bool isSecondPress(const Touch& touch) const;
    /// The position in the text nearest to `x`, in the field's coordinates.
    int positionAt(double x) const;

    void copy() const;
    /// What is selected, unless it was offered already or the field is secure.
    void offerSelection();
    /// After each change: lays the text out, scrolls it to keep the caret in view, and tells of an
    /// edit when the text changed.
    void update();
    void layOut();
    void reportEdit();

    // Positions in what is shown, which in a secure field holds a dot for each character.
    int shownPosition(int position) const;
    int textPosition(int shownPosition) const;
    /// Where the caret stands among the glyphs, from the start of the text.
    double caretX() const;

    // In the field's coordinates, from its top left corner.

    /// Where the text starts, as far as it is scrolled.
    double textLeft() const;
    double baseline() const;
    /// The bar of a caret at `x` from the start of the text.
    Rect barAt(double x) const;

    LineEditor editor_;
    QFont font_;
    QString placeholder_;
    bool isSecure_;
    Qt::InputMethodHints hints_;
    bool hasBackground_;
    std::function<void(QtTextField&)> askForFocus_;
    std::function<void(const QString&)> offerSelection_;
    /// The start and end of the selection that was offered last, while it lasts.
    std::pair<int, int> offered_;
    bool isFocused_ = false;
    bool isPressed_ = false;
    std::optional<Press> lastPress_;
    QString textBeforeEdit_;
    Composition composition_;

    /// What is shown: the text, or the placeholder, with the composition at the caret.
    PiecedLine line_;
    bool showsPlaceholder_ = false;
    /// In a secure field, where each of the text's characters starts, and where the last ends.
    std::vector<int> characterStarts_;
    /// How far the text is scrolled to the left, so that the caret stays in view.
    double scroll_ = 0;
    /// Kept until something changes.
    mutable std::unique_ptr<QtPicture> pixels_;
};

}  // namespace drawpulse
