#pragma once

#include "platform/display/group.h"
#include "platform/display/shape.h"
#include "platform/display/text.h"

namespace drawpulse {

/// Draws a line of the text's colour at `y`, from its left end to its right end.
inline void underline(const Text& text, double y) {
    const Rect box = text.bounds();
    text.parent()->add<Line>(Point{box.x, y}, Point{box.right(), y}, text.color());
}

}  // namespace drawpulse
