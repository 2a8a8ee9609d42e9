/*
 * Draws a wheel of fading spokes and moves its leading spoke on every 80 ms while `turning_`
 * lasts. Each step schedules the next one on that lifetime, so ending it stops the chain.
 */
#include "platform/widgets/spinner.h"

#include "platform/display/stage.h"

namespace drawpulse {
namespace {

constexpr int kSpokes = 12;

}  // namespace

Spinner::Spinner(Stage& stage, const Options& options)
    : Box(stage, options.at, {options.side, options.side}, {}), color_(options.color) {
    // Ended here, so that a new spinner stands still until `start`.
    stop();
}

void Spinner::start() {
    if (isTurning() || lifetime().hasEnded()) return;
    turning_.renew();
    scheduleStep();
}

void Spinner::scheduleStep() {
    stage().clock().after(80ms, turning_.lifetime(), [this] {
        leadingSpoke_ = (leadingSpoke_ + 1) % kSpokes;
        changed();
        scheduleStep();
    });
}

void Spinner::drawContent(Canvas& canvas) const {
    const double radius = size().width / 2;
    for (int age = 0; age < kSpokes; ++age) {
        const Transform turn = Transform::of({}, 360.0 * (leadingSpoke_ - age) / kSpokes, radius);
        Color color = color_;
        // The leading spoke keeps its full opacity, the oldest, of age 11, about 0.22 of it.
        color.a *= 1 - 0.85 * age / kSpokes;
        canvas.drawLine(turn.map(Point{0, -0.45}), turn.map(Point{0, -0.9}), {color, radius / 7});
    }
}

void Spinner::endLifetime() {
    Box::endLifetime();
    stop();
}

}  // namespace drawpulse
