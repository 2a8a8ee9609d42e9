#include "platform/qt/headless.h"

#include <QGuiApplication>
#include <QTimer>

#include "platform/qt/application.h"

namespace drawpulse {

Headless::Headless() {
    application_ = makeApplication(true);
}

Headless::~Headless() = default;

void Headless::processEvents(Duration atMost) {
    QTimer alarm;
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(atMost));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Only a running event loop does this by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace drawpulse
