#pragma once

namespace drawpulse::bench {

/// A Qt program that has the frame signal preloaded writes a byte here for each frame it shows.
constexpr int kFrameSignalDescriptor = 100;

}  // namespace drawpulse::bench
