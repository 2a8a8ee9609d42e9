/*
 * Keeps a clipped box just outside one edge of the stage and slides it in and out. Both resting
 * places are worked out from the clip's size, so the clip must be set before the first position.
 */
#include "shell/panel.h"

#include "platform/display/transition.h"

namespace drawpulse {

Panel::Panel(Stage& stage, const Options& options) : Group(stage), options_(options) {
    constexpr double kShareAcross = 0.33;
    const bool atSide = options.location == Location::Left || options.location == Location::Right;
    const Size size{options.width.value_or(stage.width() * (atSide ? kShareAcross : 1)),
                    options.height.value_or(stage.height() * (atSide ? 1 : kShareAcross))};
    setClip(Rect::around({}, size));
    setPosition(placeWhen(State::Hidden));
}

Point Panel::placeWhen(State state) const {
    // The centre lies half the panel's size inside or outside the edge: 100 high at the bottom of
    // a 480 stage, it is shown at 430 and hidden at 530.
    const double inward = state == State::Shown ? 0.5 : -0.5;
    const Point middle = stage().center();
    switch (options_.location) {
        case Location::Left:
            return {inward * clip()->width, middle.y};
        case Location::Right:
            return {stage().width() - inward * clip()->width, middle.y};
        case Location::Bottom:
            return {middle.x, stage().height() - inward * clip()->height};
        case Location::Top:
            break;
    }
    return {middle.x, inward * clip()->height};
}

void Panel::slide(State state, Easing easing) {
    const auto [x, y] = placeWhen(state);
    TransitionOptions slide{.time = options_.speed, .x = x, .y = y, .easing = easing};
    if (options_.onComplete) {
        // Set as the slide starts, so `onComplete` can ask which way it went.
        completeState_ = state;
        slide.onComplete = [this] { options_.onComplete(*this); };
    }
    transition(*this, std::move(slide));
}

}  // namespace drawpulse
