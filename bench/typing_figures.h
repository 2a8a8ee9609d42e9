#pragma once

#include "bench/figures.h"

// A text field without a window, at the phone's scale. These need a `Headless`.

namespace drawpulse::bench {

Figures measureTyping();

}  // namespace drawpulse::bench
