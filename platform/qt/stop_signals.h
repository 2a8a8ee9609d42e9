#pragma once

#include <QSocketNotifier>

namespace drawpulse {

/// While it lives, SIGINT and SIGTERM end Qt's event loop. A second one ends the process.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();

private:
    QSocketNotifier notifier_;
};

}  // namespace drawpulse
