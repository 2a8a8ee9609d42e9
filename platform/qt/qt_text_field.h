#pragma once

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/qt/offscreen_widget.h"
#include "platform/text_field.h"

class QLineEdit;

namespace drawpulse {

/// A text field that is a QLineEdit, with its selection, clipboard and undo.
class QtTextField : public TextField {
public:
    /// `askForFocus` is called when a touch begins on the field.
    QtTextField(Stage& stage, const Options& options,
                std::function<void(QtTextField&)> askForFocus);

    std::string text() const override;

    void setFocused(bool focused);
    /// Takes an event of the keyboard or of the input method.
    void take(QEvent& event);

private:
    struct Press {
        Duration time;
        Point at;
    };

    void drawContent(Canvas& canvas) const override;
    void follow(const Touch& touch);
    bool isSecondPress(const Touch& touch) const;
    void reportEdit();
    /// Draws the emoji of what the field shows in the colour face, as a laid-out text draws them,
    /// unless the input method is composing in it.
    void formatEmoji();

    QLineEdit* edit_;
    OffscreenWidget widget_;
    bool hasBackground_;
    std::function<void(QtTextField&)> askForFocus_;
    bool isFocused_ = false;
    bool isPressed_ = false;
    std::optional<Press> lastPress_;
    QString textBeforeEdit_;
    bool isComposing_ = false;
    bool hasEmojiFormats_ = false;
};

}  // namespace drawpulse
