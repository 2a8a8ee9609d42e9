#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include <malloc.h>
#include <unistd.h>

#include "platform/qt/keys.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_picture.h"

namespace drawpulse {
namespace {

constexpr Duration kFramePeriod{1000.0 / 60};
constexpr auto kSettling = std::chrono::seconds(2);

}  // namespace

Window::Window(Stage& stage, AppEvents& events, QtNativeViews& views, bool resizable)
    : stage_(stage), events_(events), views_(views), resizable_(resizable) {
    fitToStage();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &Window::runFrame);
    // The memory that the heap keeps for scrolling (`makeApplication`) goes back to the system.
    settled_.setSingleShot(true);
    settled_.setInterval(kSettling);
    connect(&settled_, &QTimer::timeout, this, [] { malloc_trim(0); });
    connect(this, &QWindow::screenChanged, this, &Window::fitToStage);
}

Window::~Window() {
    stage_.clock().onWake({});
    if (firstPictureWriter_.joinable()) firstPictureWriter_.join();
    if (hasBegunFirstPicture_) store_.endPaint();
}

void Window::open() {
    create();
    beginFirstPicture();
    show();
}

void Window::beginFirstPicture() {
    store_.resize(size());
    store_.beginPaint(QRect({}, size()));
    hasBegunFirstPicture_ = true;
    auto* buffer = dynamic_cast<QImage*>(store_.paintDevice());
    if (!buffer || buffer->isNull()) return;
    // The system gives a new picture its memory a page at a time, as each is first written, and
    // for the first picture that took about as long as all the drawing. Written on another core
    // while the app builds its first page, the pages are there by the time it is drawn. Every
    // pixel is drawn over, so what is written here is never seen.
    firstPictureWriter_ = std::jthread([pixels = buffer->bits(), bytes = buffer->sizeInBytes()] {
        const qsizetype page = sysconf(_SC_PAGESIZE);
        for (qsizetype at = 0; at < bytes; at += page) pixels[at] = 0;
    });
}

void Window::start() {
    sinceStart_.start();
    stage_.clock().onWake([this] { requestFrame(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Window::onStateChanged);
    deliver([this] { events_.system.notify(SystemEvent::Start); });
}

bool Window::event(QEvent* event) {
    if (event->type() != QEvent::InputMethod && event->type() != QEvent::InputMethodQuery) {
        return QWindow::event(event);
    }
    views_.takeComposition(*event);
    return true;
}

void Window::exposeEvent(QExposeEvent* /*event*/) {
    uncovered_ = true;
    // The very first picture does not wait for its turn.
    if (hasBegunFirstPicture_) nextFrame_ = now();
    frameRequested_ = true;
    setAlarm(nextFrame_);
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
    if (size() == sizeOfStage()) return;
    deliver([this] {
        stage_.resize({width() * contentPerPoint(), height() * contentPerPoint()});
        events_.resize.notify();
    });
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) touch(TouchPhase::Began, *event);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) touch(TouchPhase::Moved, *event);
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) touch(TouchPhase::Ended, *event);
}

void Window::wheelEvent(QWheelEvent* event) {
    constexpr double kContentPerNotch = 90;
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    // Only a gesture on a touchpad has phases, and a distance that can be relied on.
    const bool exact = event->phase() != Qt::NoScrollPhase && !event->pixelDelta().isNull();
    const double distance =
        exact ? event->pixelDelta().y() * contentPerPoint() : notches * kContentPerNotch;
    if (distance == 0) return;
    deliver([&] { stage_.touches().wheel(toContent(event->position()), distance); });
}

void Window::keyPressEvent(QKeyEvent* event) {
    deliver([&] { deliverKey(*event, views_, events_); });
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    keyPressEvent(event);
}

void Window::touch(TouchPhase phase, const QMouseEvent& event) {
    deliver([&] { stage_.touches().touch(phase, toContent(event.position())); });
}

void Window::onStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive || !std::exchange(hasBeenActive_, true)) return;
    deliver([this] { events_.system.notify(SystemEvent::Resume); });
}

void Window::deliver(const std::function<void()>& raise) {
    const Duration time = now();
    stage_.runFrame(time);
    raise();
    stage_.runFrame(time);
}

Point Window::toContent(QPointF position) const {
    return {position.x() * contentPerPoint(), position.y() * contentPerPoint()};
}

QSize Window::sizeOfStage() const {
    return pixelsToHold(stage_.screen().size, 1 / contentPerPoint());
}

void Window::fitToStage() {
    const QSize wanted = sizeOfStage();
    if (!resizable_) {
        setMinimumSize(wanted);
        setMaximumSize(wanted);
    }
    resize(wanted);
}

void Window::requestFrame() {
    if (!std::exchange(frameRequested_, true)) setAlarm(nextFrame_);
}

void Window::setAlarm(Duration time) {
    constexpr Duration kLongestSleep = std::chrono::hours(24);
    const Duration wait = std::clamp(time - now(), Duration{0}, kLongestSleep);
    alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void Window::runFrame() {
    // Frames in a row keep their beat, though each alarm rings a little late.
    const Duration time = now();
    nextFrame_ = (time - nextFrame_ < kFramePeriod / 2 ? nextFrame_ : time) + kFramePeriod;

    frameRequested_ = false;
    stage_.runFrame(time);
    if (isExposed() && (stage_.needsPaint() || uncovered_)) paint();

    const Clock& clock = stage_.clock();
    if (frameRequested_ || clock.isAnimating()) {
        settled_.stop();
        requestFrame();
        return;
    }
    settled_.start();
    if (const auto due = clock.nextTimer()) setAlarm(std::max(*due, nextFrame_));
}

void Window::beginPaint() {
    if (firstPictureWriter_.joinable()) firstPictureWriter_.join();
    if (std::exchange(hasBegunFirstPicture_, false)) {
        if (store_.size() == size()) return;
        // Resized before its first picture.
        store_.endPaint();
    }
    if (store_.size() != size()) store_.resize(size());
    store_.beginPaint(QRect({}, size()));
}

void Window::paint() {
    uncovered_ = false;
    const QRect whole({}, size());
    beginPaint();
    if (auto* buffer = dynamic_cast<QImage*>(store_.paintDevice()); buffer && !buffer->isNull()) {
        // The same pixels without the screen's ratio, which QPainter would scale everything by.
        QImage pixels(buffer->bits(), buffer->width(), buffer->height(), buffer->bytesPerLine(),
                      buffer->format());
        QtCanvas canvas(pixels, stage_.screen().size, stage_.screen().scale);
        stage_.paint(canvas);
    }
    store_.endPaint();
    store_.flush(whole);
    if (afterFirstFrame_) std::exchange(afterFirstFrame_, {})();
}

}  // namespace drawpulse
