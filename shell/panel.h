#pragma once

#include <functional>
#include <optional>

#include "platform/display/stage.h"
#include "platform/easing.h"

namespace drawpulse {

/// A clipping box, its origin at its centre, that waits outside an edge of the screen and slides
/// in.
class Panel : public Group {
public:
    enum class Location { Top, Bottom, Left, Right };
    enum class State { Shown, Hidden };

    struct Options {
        Location location = Location::Top;
        // When absent, the whole screen along the edge and a third of it across.
        std::optional<double> width;
        std::optional<double> height;
        Duration speed = 500ms;
        Easing inEasing = Easing::Linear;
        Easing outEasing = Easing::Linear;
        /// Called at the end of every slide.
        std::function<void(Panel&)> onComplete;
    };

    Panel(Stage& stage, const Options& options);

    void show() { slide(State::Shown, options_.inEasing); }
    void hide() { slide(State::Hidden, options_.outEasing); }
    /// Where the latest slide leads. Only a panel with an `onComplete` keeps it.
    std::optional<State> completeState() const { return completeState_; }

private:
    Point placeWhen(State state) const;
    void slide(State state, Easing easing);

    Options options_;
    std::optional<State> completeState_;
};

/// The panel stands over every scene, and stays until its maker removes it.
inline Panel& newPanel(Stage& stage, const Panel::Options& options = {}) {
    return stage.layer(Layer::Floating).add<Panel>(options);
}

}  // namespace drawpulse
