#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/display/group.h"
#include "platform/display/shape.h"

namespace drawpulse {

/// An on/off switch or a radio, centred on its position. The radios of one group form a set, of
/// which at most one is on.
class Switch : public Group {
public:
    enum class Style { OnOff, Radio };

    struct Options {
        Point at;
        Style style = Style::OnOff;
        bool isOn = false;
        /// Told the new state: by an on/off switch when it is let go, by a radio when it is
        /// pressed. A radio that was on stays on.
        std::function<void(bool isOn)> onSwitch;
    };

    static constexpr Size kOnOffSize{50, 30};
    static constexpr Size kRadioSize{32, 32};

    Switch(Stage& stage, const Options& options);

    bool isOn() const { return isOn_; }

private:
    void press();
    void setOn(bool on, Duration time);

    Options options_;
    bool isOn_ = false;
    /// The track of an on/off switch, or the ring of a radio.
    Shape* frame_;
    /// The knob, or the dot.
    Shape* mark_;
};

}  // namespace drawpulse
