#pragma once

#include "bench/figures.h"

// What the gate that every connection goes through costs a load.

namespace drawpulse::bench {

Figures measureGate();

}  // namespace drawpulse::bench
