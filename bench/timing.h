#pragma once

#include <functional>
#include <vector>

#include "platform/clock.h"

// Ways to time a piece of work, in real time.

namespace drawpulse::bench {

using Times = std::vector<Duration>;

/// Runs `work` once.
Duration timeOf(const std::function<void()>& work);
/// For work that is the same every time: runs it until its time is known well.
Duration steadyTimeOf(const std::function<void()>& work);

Duration percentile(Times times, std::size_t percent);
Duration median(Times times);

}  // namespace drawpulse::bench
