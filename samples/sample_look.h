#pragma once

#include <functional>
#include <string>

#include "shell/my_app.h"
#include "shell/navigation_bar.h"

// What the sample screens have in common.

namespace drawpulse {

constexpr Color kSampleOrange{0.96, 0.62, 0.34};
constexpr const char* kSampleFont = "HelveticaNeue";

/// A light grey rectangle over the whole screen.
Shape& addSampleBackground(Group& view);

/// The options of the orange bar with its white title, to which a screen may add buttons.
NavigationBar::Options sampleBar(std::string title, std::string font = kSampleFont);

/// A bar's back button, which acts in the given phase of a press.
BarButton sampleBackButton(std::function<void()> action, TouchPhase phase = TouchPhase::Ended);

/// A button with an orange label, centred across the screen at `y`, which acts on release.
Button& addSampleButton(Group& view, const MyApp& myApp, std::string label, double y,
                        std::function<void()> onRelease);

/// The options of a modal overlay that slides in from the right.
inline SceneOptions slideIn(std::any params = {}) {
    return {
        .effect = Effect::SlideLeft, .time = 250ms, .isModal = true, .params = std::move(params)};
}

}  // namespace drawpulse
