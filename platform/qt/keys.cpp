/*
 * Offers a key event to the native views first, and turns what they leave into a key event for the
 * app.
 */
#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace drawpulse {

bool deliverKey(QKeyEvent& event, QtNativeViews& views, AppEvents& events) {
    if (views.takeKey(event)) return true;

    const bool isBack = event.key() == Qt::Key_Escape;
    const QString text = event.text().toLower();
    // Repeats and keys without printable text, other than Escape, are left untaken.
    if (event.isAutoRepeat() || !(isBack || (!text.isEmpty() && text.front().isPrint()))) {
        return false;
    }
    const bool down = event.type() == QEvent::KeyPress;
    return events.key.offer(KeyEvent{isBack ? kBackKey : text.toStdString(),
                                     down ? KeyEvent::Phase::Down : KeyEvent::Phase::Up});
}

}  // namespace drawpulse
