#pragma once

#include "bench/figures.h"

// The real pages without a window, 390x844 at scale 3. These need a `Headless`.

namespace drawpulse::bench {

Figures measureFrames();
Figures measureLists();
Figures measurePageChanges();

}  // namespace drawpulse::bench
