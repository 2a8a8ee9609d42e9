#pragma once

#include "platform/geometry.h"

namespace drawpulse {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of the finger's way, in the stage's coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point at;
    Point start;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    /// Whether the finger is too far from its start for the touch to be a tap.
    bool hasStrayed() const {
        constexpr double kSlop = 8;
        const double dx = at.x - start.x;
        const double dy = at.y - start.y;
        return dx * dx + dy * dy > kSlop * kSlop;
    }
};

}  // namespace drawpulse
