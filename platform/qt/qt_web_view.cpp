/*
 * Shows a web page inside a stage's view, with the page itself run by an engine module that is
 * loaded on demand. Input goes one way: touches and wheel distances become Qt mouse and wheel
 * events in the page's own units, and keyboard and input method events are passed on as they are.
 * The page answers through callbacks, which drop the cached picture, pass on requests or record
 * that the page has stopped. Drawing then shows the page's pixels or a note, depending on that
 * state. A stopped page stays stopped until a tap reloads it.
 */
#include "platform/qt/qt_web_view.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include "platform/display/stage.h"
#include "platform/gate.h"
#include "platform/qt/module.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/start_environment.h"
#include "platform/qt/window_points.h"
#include "platform/url.h"

namespace drawpulse {
namespace {

/// The engine's module, loaded with the first web view, once the gate that its connections go
/// through is open. Once loaded, it stays. Null when the module cannot be loaded.
decltype(&drawpulseMakeWebPage) loadWebEngine() {
    openEngineGate();
    const auto [makePage] =
        loadModule<decltype(drawpulseMakeWebPage)>("drawpulse_web_engine", "drawpulseMakeWebPage");
    return makePage;
}

/// Null when the module cannot be loaded, or the engine would start without the variables that
/// keep its pages in check.
std::unique_ptr<WebPage> makePage(const WebPageOptions& options) {
    if (!hasSetUpEnvironment()) {
        qWarning("The web engine's variables were not set as the process started.");
        return nullptr;
    }
    // Loading is tried once in the process, and a failure is kept too, so later views get null
    // without another try. The check above comes first, so a process without the variables never
    // gets as far as loading the module.
    static const auto make = loadWebEngine();
    return std::unique_ptr<WebPage>(make ? make(options) : nullptr);
}

/// The downloads' rule, with a web socket taken as the page that it upgrades.
bool mayConnect(const std::string& address, const Url& service) {
    auto url = parseUrl(address);
    if (!url) return false;
    if (url->scheme == "ws") url->scheme = "http";
    if (url->scheme == "wss") url->scheme = "https";
    return mayReach(*url, service);
}

}  // namespace

// Both early returns leave `page_` null and install no touch or wheel handler. That is why
// `follow` and `sendWheel` can use `page_` unchecked, while `setFocused`, `take` and
// `drawContent`, which can be called regardless, check it first.
QtWebView::QtWebView(Stage& stage, const Options& options, std::optional<std::string> localPage,
                     const Surroundings& surroundings, std::function<void(QtWebView&)> askForFocus)
    : WebView(stage, options), askForFocus_(std::move(askForFocus)) {
    blockInput();
    addEveryFont(stage.graphics());
    const double scale = stage.screen().scale;
    const QSize pixels = pixelsToHold(size(), scale);
    isTooLarge_ = !isKeepable(pixels);
    if (isTooLarge_) return;
    page_ = makePage(
        {.address = options.address,
         .localPage = std::move(localPage),
         .loadsOnce = options.loadsOnce,
         .scale = scale,
         .width = pixels.width(),
         .height = pixels.height(),
         .temporaryFolder = surroundings.temporaryFolder.string(),
         .mayConnect = [service = parseUrl(surroundings.service).value_or(Url{})](
                           const std::string& address) { return mayConnect(address, service); },
         .onRequest =
             [this](const std::string& address, bool isTapped) {
                 reportRequest({.address = address, .isTapped = isTapped});
             },
         .onChange =
             [this] {
                 // Without the cached picture, the next drawing has to fetch the page's pixels
                 // again.
                 picture_.reset();
                 changed();
             },
         .onEnd =
             [this](const std::string& how) {
                 qWarning("A web page has stopped: %s.", how.c_str());
                 ending_ = how;
                 changed();
             }});
    if (!page_) return;
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    onWheel([this](double distance) {
        sendWheel(stageBounds().center(), {0, distance});
        return true;
    });
}

void QtWebView::setFocused(bool focused) {
    if (!page_) return;
    QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
    page_->send(event);
}

void QtWebView::take(QEvent& event) {
    if (!page_ || ending_) return;
    page_->send(event);
    if (event.type() != QEvent::InputMethodQuery) return;
    // The page answers in its own units, from the view's top left corner; the input method asks
    // in the window's points, as the text fields answer.
    auto& query = static_cast<QInputMethodQueryEvent&>(event);
    for (const Qt::InputMethodQuery each :
         {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle}) {
        if (!query.queries().testFlag(each)) continue;
        const QRectF area = query.value(each).toRectF();
        const double zoom = page_->zoom();
        // Dividing by the zoom undoes what `inPage` does: at a zoom of 2, a caret 100 page units
        // from the left lies 50 points from the view's left edge.
        query.setValue(each, inWindowPoints(*this, {area.x() / zoom, area.y() / zoom,
                                                    area.width() / zoom, area.height() / zoom}));
    }
}

void QtWebView::drawContent(Canvas& canvas) const {
    canvas.drawShape(area(), 0, kWhite, {});
    if (isTooLarge_) return;
    if (page_ && ending_) {
        return drawNote(canvas, "This page has stopped:\n" + *ending_ + ".\nTap to load it again.");
    }
    if (page_) {
        // Made at the first drawing after a change and reused until `onChange` or a reload drops
        // it.
        if (!picture_) {
            picture_ =
                std::make_unique<QtPicture>(page_->pixels(), area().size(), stage().screen().scale);
        }
        return canvas.drawPicture(*picture_, {0, 0, area().width, area().height}, area());
    }

    drawNote(canvas, "This page cannot be shown:\nthe web engine could not be loaded.");
}

void QtWebView::drawNote(Canvas& canvas, const std::string& text) const {
    const auto note = stage().graphics().layOut(
        text, {.size = 14, .width = size().width, .align = TextAlign::Center});
    canvas.drawText(*note, Rect::around({}, note->size()).topLeft(), grey(0.4));
}

// `finger_` is set only when a touch begins here and is cleared when it is over, so later phases
// of a touch whose beginning was not seen are ignored.
void QtWebView::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        stage().touches().focus(*this);
        askForFocus_(*this);
        finger_ = touch.at;
        isDragging_ = false;
    }
    if (!finger_) return;
    if (ending_) {
        const bool isTap = touch.phase == TouchPhase::Ended && !touch.hasStrayed();
        // This branch returns before the reset at the end of the method, so it has to clear the
        // finger itself.
        if (touch.isOver()) finger_.reset();
        if (!isTap) return;
        // Cleared before the reload, so that an ending reported while reloading is not wiped out.
        ending_.reset();
        picture_.reset();
        page_->reload();
        changed();
        return;
    }

    // Once a touch has strayed it stays a drag until the next one begins, so lifting the finger
    // after scrolling never clicks.
    isDragging_ = isDragging_ || touch.hasStrayed();
    if (isDragging_) {
        // The wheel stays at the point where the touch began, while the distance is counted from
        // the last one sent. `finger_` does not move before the touch strays, so the first step
        // makes up for the whole way: from 100 to 112 sends 12, then on to 115 sends 3.
        sendWheel(touch.start, {touch.at.x - finger_->x, touch.at.y - finger_->y});
        finger_ = touch.at;
    } else if (touch.phase == TouchPhase::Ended) {
        // Only the view knows a person's tap from a script's click.
        page_->noteTap();
        sendMouse(QEvent::MouseButtonPress, touch.at);
        sendMouse(QEvent::MouseButtonRelease, touch.at);
    }
    if (touch.isOver()) finger_.reset();
}

void QtWebView::sendMouse(QEvent::Type type, Point at) {
    const QPointF point = inPage(at);
    // Qt expects the buttons still held after the event, so a release names the left button as its
    // cause but lists none as down.
    QMouseEvent event(type, point, point, point, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    page_->send(event);
}

void QtWebView::sendWheel(Point at, Point distance) {
    // The engine goes by the wheel's angle alone.
    constexpr double kLineHeight = 20;
    const double anglePerUnit = int{QWheelEvent::DefaultDeltasPerStep} /
                                (kLineHeight * QGuiApplication::styleHints()->wheelScrollLines());
    // With 120 to a step and 3 lines to scroll, a unit of distance is 120 / (20 * 3) = 2 of angle
    // at a zoom of 1. Events carry whole angles, so the rounding error is kept for the next call:
    // a distance of 0.3 gives 0.6, sends 1 and leaves -0.4. Slow drags thus add up instead of
    // being lost.
    unsentAngle_ += QPointF(distance.x, distance.y) * page_->zoom() * anglePerUnit;
    const QPoint angle = unsentAngle_.toPoint();
    unsentAngle_ -= angle;

    const QPointF point = inPage(at);
    QWheelEvent event(point, point, {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    if (!angle.isNull()) page_->send(event);
}

QPointF QtWebView::inPage(Point at) const {
    const Rect bounds = stageBounds();
    return QPointF(at.x - bounds.x, at.y - bounds.y) * page_->zoom();
}

}  // namespace drawpulse
