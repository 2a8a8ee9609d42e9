#pragma once

#include <QRectF>

#include "platform/geometry.h"

namespace drawpulse {

class Node;

/// Where `area`, in content units from the top left corner of `node`, lies in the points of the
/// window system, in which the input method asks where a caret or a field stands.
QRectF inWindowPoints(const Node& node, const Rect& area);

}  // namespace drawpulse
