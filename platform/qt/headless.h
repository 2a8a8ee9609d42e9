#pragma once

#include <memory>

#include "platform/clock.h"

class QGuiApplication;

namespace drawpulse {

/// Qt without a display, for tests and measurements. It must outlive all that stands on Qt.
class Headless {
public:
    Headless();
    ~Headless();

    /// Handles the events that Qt has pending; if there are none, waits for one up to `atMost`.
    static void processEvents(Duration atMost);

private:
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace drawpulse
