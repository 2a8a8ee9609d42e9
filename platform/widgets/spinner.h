#pragma once

#include "platform/display/box.h"

namespace drawpulse {

/// A wheel of spokes that turns while something is awaited.
class Spinner : public Box {
public:
    struct Options {
        Point at;
        double side = 32;
        Color color = grey(0.3);
    };

    Spinner(Stage& stage, const Options& options);

    void start();
    void stop() { turning_.end(); }
    bool isTurning() const { return !turning_.hasEnded(); }

private:
    void scheduleStep();
    void drawContent(Canvas& canvas) const override;
    void endLifetime() override;

    Color color_;
    int leadingSpoke_ = 0;
    LifetimeOwner turning_;
};

}  // namespace drawpulse
