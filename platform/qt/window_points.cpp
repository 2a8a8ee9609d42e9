#include "platform/qt/window_points.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace drawpulse {

QRectF inWindowPoints(const Node& node, const Rect& area) {
    // The window shows the stage at the screen's scale, in points of the window system, which
    // each hold as many pixels as its ratio says.
    const QWindow* window = QGuiApplication::focusWindow();
    const double points = node.stage().screen().scale / (window ? window->devicePixelRatio() : 1);
    const Rect bounds = node.stageBounds();
    return {(bounds.x + area.x) * points, (bounds.y + area.y) * points, area.width * points,
            area.height * points};
}

}  // namespace drawpulse
