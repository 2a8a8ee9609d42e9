/*
 * Moves a content group up and down behind a clip, by finger, wheel or animation. A touch runs
 * through `grab`, `drag` and `letGo`, which leaves the content at rest, flings it or springs it
 * back; a fling that meets a limit turns into a spring. The animations share `motion_`, so
 * starting one by `move` ends the one before. Positions are set through `scrollTo`, which also
 * tells subclasses by `onScrolled`.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace drawpulse {
namespace {

// Times are in milliseconds, speeds in content units per millisecond.
constexpr Duration kVelocityWindow = 100ms;
constexpr double kTopSpeed = 8;
constexpr double kRushingSpeed = 0.1;
constexpr double kRestingSpeed = 0.015;
constexpr double kRestingDistance = 0.25;
constexpr double kFlingDecay = 325;
constexpr double kSpringDecay = 55;
constexpr double kGlideDecay = 45;

// Beyond a limit the content follows the finger freely at first, far enough for a pull to
// reload, and then ever more reluctantly.
constexpr double kFreePull = 80;
constexpr double kElasticPull = 120;

// Past the free part the result nears 200 (80 + 120) without reaching it. A pull of 200 is 120
// beyond, which gives 80 + 120 * 120 / 240 = 140.
double stretched(double pull) {
    const double beyond = std::abs(pull) - kFreePull;
    if (beyond <= 0) return pull;
    return std::copysign(kFreePull + kElasticPull * beyond / (kElasticPull + beyond), pull);
}

// The inverse of `stretched`: 140 is 60 beyond, which gives 80 + 120 * 60 / 60 = 200.
double unstretched(double distance) {
    // Held below `kElasticPull`, so that the divisor below stays at least 1.
    const double beyond = std::min(std::abs(distance) - kFreePull, kElasticPull - 1);
    if (beyond <= 0) return distance;
    return std::copysign(kFreePull + kElasticPull * beyond / (kElasticPull - beyond), distance);
}

}  // namespace

ScrollView::ScrollView(Stage& stage, const Options& options)
    : Group(stage, options.frame.topLeft()), options_(options) {
    setClip({0, 0, options.frame.width, options.frame.height});
    if (options.background.a > 0) add<Shape>(*clip(), options.background);
    content_ = &add<Group>();

    blockInput();
    onWheel([this](double distance) {
        if (!options_.isLocked && !dragging_) glideBy(distance);
        return true;
    });
}

double ScrollView::contentHeight() const {
    // The bounds move along with the content; without its offset the height does not depend on the
    // scrolling.
    return content_->bounds().bottom() - content_->y();
}

void ScrollView::resetPosition() {
    stop();
    // With the finger last at y = 300 the origin becomes -300, so a move to 290 scrolls to -10
    // from the top.
    if (!samples_.empty()) dragOrigin_ = -samples_.back().y;
    scrollTo(0);
    report(ScrollEvent::Kind::Reset);
}

bool ScrollView::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        grab(touch);
    } else if (touch.phase != TouchPhase::Cancelled) {
        drag(touch);
    }
    // Noted first, because `letGo` clears `dragging_`.
    const bool taken = dragging_;
    if (touch.isOver()) letGo(taken && touch.phase == TouchPhase::Ended ? fingerVelocity() : 0);
    return taken;
}

void ScrollView::endLifetime() {
    Group::endLifetime();
    motion_.end();
}

void ScrollView::grab(const Touch& touch) {
    // Read before `stop` clears it: a touch that halts fast content counts as a drag from its
    // start.
    dragging_ = rushing_;
    stop();
    const double limit = withinLimits(contentPosition());
    // Undoes the stretching, so that content caught beyond a limit does not jump. Caught at 140
    // with the finger at y = 50, the origin is 200 - 50 = 150, and the next drag at 50 stretches
    // 200 to 140 again.
    dragOrigin_ = limit + unstretched(contentPosition() - limit) - touch.at.y;
    samples_ = {{stage().clock().now(), touch.at.y}};
    report(ScrollEvent::Kind::Began);
}

void ScrollView::drag(const Touch& touch) {
    const Duration now = stage().clock().now();
    // The newest sample is never too old, so the loop below cannot empty the queue.
    samples_.push_back({now, touch.at.y});
    while (samples_.front().time < now - kVelocityWindow) samples_.pop_front();

    dragging_ = dragging_ || touch.hasStrayed();
    if (!dragging_ || options_.isLocked) return;
    const double wanted = dragOrigin_ + touch.at.y;
    const double limit = withinLimits(wanted);
    scrollTo(limit + stretched(wanted - limit));
    report(ScrollEvent::Kind::Moved);
}

void ScrollView::letGo(double velocity) {
    dragging_ = false;
    if (contentPosition() != withinLimits(contentPosition())) {
        springBack(0);
    } else if (std::abs(velocity) > kRushingSpeed && !options_.isLocked) {
        fling(velocity);
    }
    report(ScrollEvent::Kind::Ended);
}

double ScrollView::fingerVelocity() const {
    const double time = (samples_.back().time - samples_.front().time).count();
    if (time <= 0) return 0;
    return std::clamp((samples_.back().y - samples_.front().y) / time, -kTopSpeed, kTopSpeed);
}

// Speed decays exponentially, and the position is its integral. A fling at 1 unit per millisecond
// comes to rest after about 320 units.
void ScrollView::fling(double velocity) {
    move([this, velocity, from = contentPosition()](double elapsed) {
        const double speed = velocity * std::exp(-elapsed / kFlingDecay);
        const double position = from + (velocity - speed) * kFlingDecay;
        const double limit = withinLimits(position);
        rushing_ = std::abs(speed) > kRushingSpeed;
        scrollTo(limit);
        if (position != limit) {
            springBack(speed);
        } else if (std::abs(speed) < kRestingSpeed) {
            stop();
        }
    });
    // Set after `move`, whose call of `stop` clears it.
    rushing_ = true;
}

void ScrollView::springBack(double velocity) {
    const double limit = withinLimits(contentPosition());
    const double from = contentPosition() - limit;
    // A fling hands over exactly at the limit, where `from` is 0, so there the direction of its
    // speed tells which limit it is.
    const bool atTop = from > 0 || velocity > 0;
    move([=, this](double elapsed) {
        // Critically damped: it comes to rest as fast as it can without swinging through.
        const double distance =
            (from + (velocity + from / kSpringDecay) * elapsed) * std::exp(-elapsed / kSpringDecay);
        rushing_ = std::abs(distance) > kRushingSpeed * kSpringDecay;
        // A spring that starts from a fling has distance 0 at first, so the distance alone would
        // end it at once.
        if (elapsed < kSpringDecay || std::abs(distance) > kRestingDistance) {
            return scrollTo(limit + distance);
        }
        stop();
        scrollTo(limit);
        report(atTop ? ScrollEvent::Kind::TopLimit : ScrollEvent::Kind::BottomLimit);
    });
}

void ScrollView::glideBy(double distance) {
    // Wheel steps add up from the target, not from where the glide has got to: two of -30 in quick
    // succession lead 60 down.
    const double target = withinLimits(glideTarget_.value_or(contentPosition()) + distance);
    move([this, target, way = contentPosition() - target](double elapsed) {
        const double left = way * std::exp(-elapsed / kGlideDecay);
        const bool there = std::abs(left) < kRestingDistance;
        if (there) stop();
        scrollTo(there ? target : target + left);
    });
    glideTarget_ = target;
}

void ScrollView::move(std::function<void(double)> step) {
    stop();
    Clock& clock = stage().clock();
    clock.animate(motion_.lifetime(), [&clock, start = clock.now(), step = std::move(step)] {
        step((clock.now() - start).count());
    });
}

void ScrollView::stop() {
    // Once `endLifetime` has ended the motion it must stay ended, so it is not renewed then.
    if (!motion_.hasEnded()) motion_.renew();
    rushing_ = false;
    glideTarget_.reset();
}

double ScrollView::lowestPosition() const {
    const double height = std::max(options_.scrollHeight, contentHeight() + options_.bottomPadding);
    // A view of 400 on content of 1000 goes down to -600. Shorter content gives 0, which also
    // keeps the bounds of the clamp in order.
    return std::min(0.0, clip()->height - height);
}

double ScrollView::withinLimits(double position) const {
    return std::clamp(position, lowestPosition(), 0.0);
}

void ScrollView::scrollTo(double position) {
    content_->setY(position);
    onScrolled();
}

void ScrollView::report(ScrollEvent::Kind kind) const {
    if (options_.onScroll && !lifetime().hasEnded()) options_.onScroll({kind, contentPosition()});
}

}  // namespace drawpulse
