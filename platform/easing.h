#pragma once

namespace drawpulse {

/// How a transition spreads its change over its time.
enum class Easing { Linear, OutBack, OutCubic, InOutCubic, OutExpo };

/// The share of the change that is made when `progress` (0 to 1) of the time has passed.
double ease(Easing easing, double progress);

}  // namespace drawpulse
