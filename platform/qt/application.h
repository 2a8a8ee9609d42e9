#pragma once

#include <memory>

class QApplication;

namespace drawpulse {

/// Qt's application object, set up to draw in software, without a display where it is headless.
/// There can be only one at a time.
std::unique_ptr<QApplication> makeApplication(bool isHeadless = false);

}  // namespace drawpulse
