#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <thread>

#include "platform/app_events.h"
#include "platform/display/stage.h"
#include "platform/qt/qt_native_views.h"

namespace drawpulse {

/// Shows a stage, runs its clock by real time, and turns the mouse into a finger. It sleeps for
/// as long as nothing is due.
class Window : public QWindow {
public:
    Window(Stage& stage, AppEvents& events, QtNativeViews& views, bool resizable);
    ~Window() override;

    /// Asks the window system for the window, which it then readies while the app sets itself up,
    /// and readies the first picture's memory meanwhile.
    void open();
    /// Sets the clock going and raises the start event.
    void start();
    /// Calls `then` once the first frame is on the screen.
    void afterFirstFrame(std::function<void()> then) { afterFirstFrame_ = std::move(then); }

private:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    void touch(TouchPhase phase, const QMouseEvent& event);
    void onStateChanged(Qt::ApplicationState state);
    /// Brings the clock up to real time, raises an event, and runs the frame that follows it.
    void deliver(const std::function<void()>& raise);

    /// Content units per unit of the window system.
    double contentPerPoint() const { return devicePixelRatio() / stage_.screen().scale; }
    Point toContent(QPointF position) const;
    QSize sizeOfStage() const;
    void fitToStage();

    Duration now() const { return std::chrono::nanoseconds(sinceStart_.nsecsElapsed()); }
    void requestFrame();
    void setAlarm(Duration time);
    void runFrame();
    void beginFirstPicture();
    void beginPaint();
    void paint();

    Stage& stage_;
    AppEvents& events_;
    QtNativeViews& views_;
    bool resizable_;
    QBackingStore store_{this};
    QElapsedTimer sinceStart_;
    QTimer alarm_;
    /// Rings once the window has gone a while without a frame.
    QTimer settled_;
    /// The earliest time for the next frame.
    Duration nextFrame_{0};
    bool frameRequested_ = false;
    bool uncovered_ = false;
    bool hasBeenActive_ = false;
    std::function<void()> afterFirstFrame_;
    /// Begun as the window opened, and not painted yet.
    bool hasBegunFirstPicture_ = false;
    /// Writes to each page of the first picture's memory.
    std::jthread firstPictureWriter_;
};

}  // namespace drawpulse
