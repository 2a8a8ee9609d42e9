/*
 * Keeps timers sorted by due time and runs them, the animations and the frame listeners whenever
 * the host advances the time. Whatever adds work also calls the wake handler, if one is set.
 */
#include "platform/clock.h"

#include <algorithm>

namespace drawpulse {

Clock::Clock(std::function<std::time_t()> wallTime) : wallTime_(std::move(wallTime)) {}

void Clock::after(Duration delay, Lifetime owner, std::function<void()> action) {
    timers_.emplace(now_ + delay, Timer{std::move(owner), std::move(action)});
    wake();
}

void Clock::post(Lifetime owner, std::function<void()> action) {
    after(0ms, std::move(owner), std::move(action));
}

void Clock::every(Duration period, int firings, const Lifetime& owner,
                  const std::function<void(int)>& action) {
    // All firings are queued at once: a period of 100 ms and three firings fall due 100, 200 and
    // 300 ms from now.
    for (int firing = 1; firing <= firings; ++firing) {
        after(period * firing, owner, [action, firing] { action(firing); });
    }
}

void Clock::animate(Lifetime owner, std::function<void()> step) {
    animations_.add(std::move(owner), std::move(step));
    wake();
}

void Clock::eachFrame(Lifetime owner, std::function<void()> listener) {
    frameListeners_.add(std::move(owner), std::move(listener));
    wake();
}

void Clock::advanceTo(Duration time) {
    now_ = std::max(now_, time);
    while (!timers_.empty() && timers_.begin()->first <= now_) {
        // Taken out of the map before it runs, so the action may add timers; one due by `now_`
        // still runs in this same loop.
        const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
        if (!timer.owner.hasEnded()) timer.action();
    }
    animations_.notify();
    frameListeners_.notify();
}

std::optional<Duration> Clock::nextTimer() const {
    for (const auto& [due, timer] : timers_) {
        // Timers of ended owners are passed over, so the host plans no frame for them.
        if (!timer.owner.hasEnded()) return due;
    }
    return std::nullopt;
}

void Clock::wake() const {
    if (wakeHandler_) wakeHandler_();
}

}  // namespace drawpulse
