/*
 * Gives the sample screens their common background, bar and buttons. addSampleBackground() and
 * addSampleButton() put an object into the given view and return it, while sampleBar() and
 * sampleBackButton() only return options, which the caller still has to place.
 */
#include "samples/sample_look.h"

#include "platform/display/stage.h"

namespace drawpulse {

Shape& addSampleBackground(Group& view) {
    return view.add<Shape>(view.stage().screen().area(), grey(0.95));
}

NavigationBar::Options sampleBar(std::string title, std::string font) {
    return {.backgroundColor = kSampleOrange,
            .title = std::move(title),
            .titleColor = kWhite,
            .font = std::move(font)};
}

BarButton sampleBackButton(std::function<void()> action, TouchPhase phase) {
    return {.size = {59, 32},
            .defaultFile = "images/backbutton7_white.png",
            .onEvent = inPhase(phase, std::move(action))};
}

// The caller chooses only the height on the screen: the width is fixed, so on a stage 320 wide the
// button runs from 80 to 240.
Button& addSampleButton(Group& view, const MyApp& myApp, std::string label, double y,
                        std::function<void()> onRelease) {
    return view.add<Button>({.at = {view.stage().center().x, y},
                             .size = Size{160, 40},
                             .label = std::move(label),
                             .font = myApp.font,
                             .fontSize = 18,
                             .labelColor = {{0.9, 0.6, 0.34}, {0.79, 0.48, 0.3}},
                             .labelYOffset = -4,
                             .onEvent = inPhase(TouchPhase::Ended, std::move(onRelease))});
}

}  // namespace drawpulse
