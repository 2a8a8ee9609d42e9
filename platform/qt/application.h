#pragma once

#include <memory>

class QGuiApplication;

namespace drawpulse {

/// Qt's application object, set up to draw in software, without a display where it is headless.
/// There can be only one at a time.
std::unique_ptr<QGuiApplication> makeApplication(bool isHeadless = false);

}  // namespace drawpulse
