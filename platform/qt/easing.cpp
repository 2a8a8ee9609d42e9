/*
 * Turns a progress into its eased value by evaluating the Qt curve that goes by the same name as
 * the easing.
 */
#include "platform/easing.h"

#include <QEasingCurve>

namespace drawpulse {
namespace {

QEasingCurve::Type curveOf(Easing easing) {
    switch (easing) {
        case Easing::OutBack:
            return QEasingCurve::OutBack;
        case Easing::OutCubic:
            return QEasingCurve::OutCubic;
        case Easing::InOutCubic:
            return QEasingCurve::InOutCubic;
        case Easing::OutExpo:
            return QEasingCurve::OutExpo;
        case Easing::Linear:
            // Leaves the switch, so that Linear shares the final return with a value outside the
            // enum.
            break;
    }
    return QEasingCurve::Linear;
}

}  // namespace

double ease(Easing easing, double progress) {
    return QEasingCurve(curveOf(easing)).valueForProgress(progress);
}

}  // namespace drawpulse
