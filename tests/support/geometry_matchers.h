#pragma once

#include <gmock/gmock.h>

#include "platform/geometry.h"

// Matchers for places and sizes that come out of arithmetic.

namespace drawpulse {

inline auto isAbout(double value) {
    return testing::DoubleNear(value, 1e-6);
}

inline auto isAbout(Point point) {
    return testing::FieldsAre(isAbout(point.x), isAbout(point.y));
}

inline auto isAbout(Rect rect) {
    return testing::FieldsAre(isAbout(rect.x), isAbout(rect.y), isAbout(rect.width),
                              isAbout(rect.height));
}

}  // namespace drawpulse
