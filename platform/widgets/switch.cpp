/*
 * Shows an on/off or radio switch as a frame and a mark, with a faceless button on top to take the
 * touches. A press goes to `press`, which settles the new state, has `setOn` store and show it,
 * and then tells `onSwitch`.
 */
#include "platform/widgets/switch.h"

#include "platform/display/transition.h"
#include "platform/widgets/button.h"

namespace drawpulse {
namespace {

constexpr Color kOnColor{0.13, 0.59, 0.95};
constexpr Color kOffColor = grey(0.65);
constexpr double kKnobTravel = 10;

Shape::Options pill(Size size, Color fill, Stroke stroke = {}) {
    return {.size = size, .fill = fill, .cornerRadius = size.height / 2, .stroke = stroke};
}

}  // namespace

Switch::Switch(Stage& stage, const Options& options) : Group(stage, options.at), options_(options) {
    const bool radio = options.style == Style::Radio;
    frame_ = &add<Shape>(radio ? pill({20, 20}, kTransparent, {kOffColor, 2})
                               : pill(kOnOffSize, kOffColor));
    mark_ = &add<Shape>(radio ? pill({11, 11}, kOnColor) : pill({24, 24}, kWhite));
    // A radio switch acts as soon as it is touched, an on/off switch only when let go within
    // reach.
    add<Button>(
        {.size = radio ? kRadioSize : kOnOffSize,
         .face = Button::NoFace{},
         .onEvent = inPhase(radio ? TouchPhase::Began : TouchPhase::Ended, [this] { press(); })});
    setOn(options.isOn, 0ms);
}

void Switch::press() {
    const bool radio = options_.style == Style::Radio;
    if (radio) {
        // This clears the pressed switch as well, which is turned on again below. The others go
        // off without a call of their `onSwitch`.
        for (const auto& sibling : parent()->children()) {
            auto* other = dynamic_cast<Switch*>(sibling.get());
            if (other && other->options_.style == Style::Radio) other->setOn(false, 0ms);
        }
    }
    // Pressing a radio switch that is on leaves it on, and still tells `onSwitch`.
    setOn(radio || !isOn_, 120ms);
    if (options_.onSwitch) options_.onSwitch(isOn_);
}

void Switch::setOn(bool on, Duration time) {
    isOn_ = on;
    const Color color = on ? kOnColor : kOffColor;
    if (options_.style == Style::Radio) {
        frame_->setStrokeColor(color);
        mark_->setVisible(on);
        return;
    }
    frame_->setFill(color);
    const double x = on ? kKnobTravel : -kKnobTravel;
    if (time == 0ms) return mark_->setX(x);
    transition(*mark_, {.time = time, .x = x, .easing = Easing::OutCubic});
}

}  // namespace drawpulse
