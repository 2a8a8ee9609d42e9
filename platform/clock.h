#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <optional>

#include "platform/listeners.h"

namespace drawpulse {

using Duration = std::chrono::duration<double, std::milli>;
using std::chrono_literals::operator""ms;

/// The one source of time for timers, animations and the per-frame event. It stands still until
/// its host advances it: the window does so by real time, a test by hand.
class Clock {
public:
    /// `wallTime` gives the seconds since the epoch.
    explicit Clock(std::function<std::time_t()> wallTime);

    /// The time of the current frame, counted from the launch.
    Duration now() const { return now_; }
    std::time_t wallTime() const { return wallTime_(); }

    void after(Duration delay, Lifetime owner, std::function<void()> action);
    /// Runs `action` as an event of its own, as soon as the current one is over. This is how
    /// anything that happens outside the event loop gets onto it.
    void post(Lifetime owner, std::function<void()> action);
    /// Fires `firings` times; `action` is told which firing it is, counted from 1.
    void every(Duration period, int firings, const Lifetime& owner,
               const std::function<void(int)>& action);

    /// Runs `step` on every frame, and keeps frames coming until `owner` ends.
    void animate(Lifetime owner, std::function<void()> step);
    /// Runs `listener` on every frame but asks for none. A frame follows every event, so the
    /// listener misses no change, and a resting app costs nothing.
    void eachFrame(Lifetime owner, std::function<void()> listener);

    // For the host.

    /// Runs one frame: the timers that are due, then the animations, then the frame listeners.
    void advanceTo(Duration time);
    bool isAnimating() const { return !animations_.empty(); }
    std::optional<Duration> nextTimer() const;
    /// `handler` is called whenever a frame may be needed earlier than the host has planned.
    void onWake(std::function<void()> handler) { wakeHandler_ = std::move(handler); }
    void wake() const;

private:
    struct Timer {
        Lifetime owner;
        std::function<void()> action;
    };

    std::function<std::time_t()> wallTime_;
    std::function<void()> wakeHandler_;
    Duration now_{0};
    std::multimap<Duration, Timer> timers_;
    Listeners<void()> animations_;
    Listeners<void()> frameListeners_;
};

}  // namespace drawpulse
