/*
 * Runs an unseen widget as the content of a node. Input comes in stage coordinates, is turned into
 * the widget's own pixels and sent on, while the widget's rendering is kept as a picture. An
 * update request caught by the event filter drops that picture and calls `onChange_`, so the next
 * draw renders anew.
 */
#include "platform/qt/offscreen_widget.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/display/stage.h"

namespace drawpulse {

OffscreenWidget::OffscreenWidget(const Box& node, std::unique_ptr<QWidget> widget, double zoom,
                                 std::function<void()> onChange)
    : node_(node), widget_(std::move(widget)), zoom_(zoom), onChange_(std::move(onChange)) {
    widget_->setAttribute(Qt::WA_DontShowOnScreen);
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    widget_->installEventFilter(this);
    // A size that fails `isKeepable` leaves the widget hidden, and `draw` then paints nothing.
    if (!isKeepable(pixelsToHold(node.size(), node.stage().screen().scale))) return;
    widget_->setFixedSize(pixelsToHold(node.size(), zoom));
    widget_->show();
}

OffscreenWidget::~OffscreenWidget() {
    // Members go in reverse order, `onChange_` before `widget_`, so an event from the dying widget
    // must not reach the filter.
    widget_->removeEventFilter(this);
}

void OffscreenWidget::draw(Canvas& canvas, const Rect& area) const {
    if (!widget_->isVisible()) return;
    if (!pixels_) {
        const double scale = node_.stage().screen().scale;
        QImage image(pixelsToHold(area.size(), scale), formatFor(false));
        image.fill(Qt::transparent);
        // At scale 2 and zoom 1.25, a node 100 wide has a widget of 125 pixels and an image of
        // 200: the ratio 1.6 makes them match.
        image.setDevicePixelRatio(scale / zoom_);
        widget_->render(&image, {}, {}, QWidget::DrawChildren);
        image.setDevicePixelRatio(1);
        pixels_ = std::make_unique<QtPicture>(std::move(image), area.size(), scale);
    }
    canvas.drawPicture(*pixels_, {0, 0, area.width, area.height}, area);
}

void OffscreenWidget::sendMouse(QEvent::Type type, Point at) {
    const QPointF point = inWidget(at);
    // A move is caused by no button while the left is held; a release is caused by the left with
    // none held any more.
    QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    send(event);
}

void OffscreenWidget::sendWheel(Point at, Point distance) {
    // The web engine goes by the wheel's angle alone.
    constexpr double kLineHeight = 20;
    const double anglePerPixel =
        int{QWheelEvent::DefaultDeltasPerStep} / (kLineHeight * QApplication::wheelScrollLines());
    // With three lines to a step, a pixel is 120 / 60 = 2 units of angle. An angle of 20.6 is sent
    // as 21, and the -0.4 left over goes into the next call.
    unsentAngle_ += QPointF(distance.x, distance.y) * zoom_ * anglePerPixel;
    const QPoint angle = unsentAngle_.toPoint();
    unsentAngle_ -= angle;

    const QPointF point = inWidget(at);
    QWheelEvent event(point, point, {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    if (!angle.isNull()) send(event);
}

void OffscreenWidget::send(QEvent& event) {
    QWidget* proxy = widget_->focusProxy();
    QApplication::sendEvent(proxy ? proxy : widget_.get(), &event);
}

bool OffscreenWidget::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        pixels_.reset();
        onChange_();
    }
    return false;
}

QPointF OffscreenWidget::inWidget(Point at) const {
    const Rect bounds = node_.stageBounds();
    return QPointF(at.x - bounds.x, at.y - bounds.y) * zoom_;
}

}  // namespace drawpulse
