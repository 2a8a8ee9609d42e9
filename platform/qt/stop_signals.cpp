#include "platform/qt/stop_signals.h"

#include <QCoreApplication>
#include <csignal>

#include <sys/eventfd.h>

namespace drawpulse {
namespace {

/// A signal handler may do little more than write to a file, and can be handed nothing.
int bell() {
    static const int file = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return file;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() : notifier_(bell(), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [] {
        eventfd_t rings = 0;
        eventfd_read(bell(), &rings);
        QCoreApplication::exit();
    });
    handleWith([](int) { eventfd_write(bell(), 1); });
}

StopSignals::~StopSignals() {
    handleWith(SIG_DFL);
}

}  // namespace drawpulse
