#pragma once

#include <memory>

class QApplication;

namespace drawpulse {

/// Qt's application object, set up to draw in software. There can be only one at a time.
std::unique_ptr<QApplication> makeApplication();

}  // namespace drawpulse
