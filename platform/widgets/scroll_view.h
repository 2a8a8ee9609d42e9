#pragma once

#include <deque>
#include <functional>

#include "platform/clock.h"
#include "platform/display/group.h"

namespace drawpulse {

struct ScrollEvent {
    /// `Ended` comes when the finger lets go, and a limit event when the content has sprung back
    /// to that limit. `Reset` comes when the content jumps back to the top, which ends any motion
    /// before its limit event.
    enum class Kind { Began, Moved, Ended, TopLimit, BottomLimit, Reset };

    Kind kind = Kind::Began;
    /// As `ScrollView::contentPosition`.
    double position = 0;
};

/// A window on taller content, which is dragged, flung and wheeled, and springs at its limits.
class ScrollView : public Group {
public:
    struct Options {
        Rect frame;
        Color background = kWhite;
        /// The content counts as at least this high.
        double scrollHeight = 0;
        /// Extra room to scroll below the content.
        double bottomPadding = 0;
        bool isLocked = false;
        std::function<void(const ScrollEvent&)> onScroll;
    };

    ScrollView(Stage& stage, const Options& options);

    /// Its origin is the top left corner of the view when that is not scrolled.
    Group& content() const { return *content_; }
    /// 0 at the top; negative when scrolled, positive when pulled down beyond the top.
    double contentPosition() const { return content_->y(); }

protected:
    virtual double contentHeight() const;
    virtual void onScrolled() {}
    /// Jumps to the top. A finger that is dragging goes on from there.
    void resetPosition();

private:
    struct Sample {
        Duration time;
        double y;
    };

    bool watchesTouches() const override { return true; }
    bool interceptTouch(const Touch& touch) override;
    void endLifetime() override;

    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo(double velocity);
    double fingerVelocity() const;

    void fling(double velocity);
    void springBack(double velocity);
    void glideBy(double distance);
    /// Calls `step` on every frame with the milliseconds since now, in place of any other motion.
    void move(std::function<void(double elapsed)> step);
    void stop();

    double lowestPosition() const;
    double withinLimits(double position) const;
    void scrollTo(double position);
    void report(ScrollEvent::Kind kind) const;

    Options options_;
    Group* content_;

    bool dragging_ = false;
    /// Where the content would be, were there no limits, with the finger at y = 0.
    double dragOrigin_ = 0;
    std::deque<Sample> samples_;

    LifetimeOwner motion_;
    /// Whether the content moves so fast that a touch is meant to stop it, not to tap it.
    bool rushing_ = false;
    std::optional<double> glideTarget_;
};

}  // namespace drawpulse
