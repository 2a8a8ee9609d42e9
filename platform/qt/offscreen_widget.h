#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/display/box.h"
#include "platform/qt/qt_picture.h"

namespace drawpulse {

/// A widget that believes it is shown but has no window. A node paints it and brings it the input,
/// so it clips, slides and is covered like any other node.
class OffscreenWidget : private QObject {
public:
    /// The widget fills `node`, with `zoom` of its own pixels to the content unit. `onChange` is
    /// called whenever its look changes.
    OffscreenWidget(const Box& node, std::unique_ptr<QWidget> widget, double zoom,
                    std::function<void()> onChange);
    ~OffscreenWidget() override;

    void draw(Canvas& canvas, const Rect& area) const;
    QWidget& widget() const { return *widget_; }

    // Points and distances are in the stage's coordinates.

    /// The left button's press, double click, move or release.
    void sendMouse(QEvent::Type type, Point at);
    /// Moves the content that lies under `at` by `distance`.
    void sendWheel(Point at, Point distance);
    void send(QEvent& event);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPointF inWidget(Point at) const;

    const Box& node_;
    std::unique_ptr<QWidget> widget_;
    double zoom_;
    std::function<void()> onChange_;
    /// What the wheel's whole steps have left over.
    QPointF unsentAngle_;
    /// Kept until the widget changes.
    mutable std::unique_ptr<QtPicture> pixels_;
};

}  // namespace drawpulse
