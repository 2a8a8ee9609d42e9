#pragma once

#include "bench/figures.h"

// The real app in its window, beside an empty Qt window. These need a display.

namespace drawpulse::bench {

Figures measureLaunch();
Figures measureRest();

}  // namespace drawpulse::bench
