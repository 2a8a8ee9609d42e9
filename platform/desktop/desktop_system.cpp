/*
 * Draws a mock status bar on the stage's status bar layer and saves screenshots as numbered files
 * in the photo folder. The bar is built at construction and again on a resize, because its width,
 * its height and the place of the battery are taken from the stage. Whether it shows is a property
 * of the layer, not of the shapes, so a redraw leaves a hidden bar hidden.
 */
#include "platform/desktop/desktop_system.h"

#include "platform/display/shape.h"

namespace drawpulse {
namespace {

void addSignal(Group& bar, Point leftMiddle) {
    constexpr int kBars = 4;
    for (int i = 0; i < kBars; ++i) {
        // The bars stand on one line, 5 below the middle, and are 4, 6, 8 and 10 high, so the
        // tallest reaches 5 above it.
        bar.add<Shape>({.at = {leftMiddle.x + 4 * i, leftMiddle.y + 5},
                        .size = {3, 4.0 + 2 * i},
                        .cornerRadius = 0.75,
                        .anchor = {0, 1}});
    }
}

void addBattery(Group& bar, Point rightMiddle) {
    Group& battery = bar.add<Group>(rightMiddle);
    battery.add<Shape>({.size = {1.5, 4}, .cornerRadius = 0.75, .anchor = kRightEdge});
    battery.add<Shape>({.at = {-13, 0},
                        .size = {21, 9},
                        .fill = kTransparent,
                        .cornerRadius = 2.5,
                        .stroke = {kWhite, 1}});
    battery.add<Shape>({.at = {-22, 0}, .size = {15, 6}, .cornerRadius = 1, .anchor = kLeftEdge});
}

}  // namespace

DesktopSystem::DesktopSystem(Stage& stage, AppEvents& events, Files& files,
                             std::function<void(std::string_view)> print,
                             std::function<void(const std::string&)> openUrl)
    : stage_(stage), files_(files), print_(std::move(print)), openUrl_(std::move(openUrl)) {
    drawStatusBar();
    events.resize.add(life_.lifetime(), [this] { drawStatusBar(); });
}

void DesktopSystem::captureScreen() {
    // Without a picture no file is written and no number is used up.
    const auto picture = stage_.snapshot();
    if (!picture) return;

    const auto nameOf = [](int number) { return "screen-" + std::to_string(number) + ".png"; };
    // Takes the lowest free number: with screen-1.png and screen-3.png in the folder, the new
    // picture becomes screen-2.png and overwrites neither.
    int number = 1;
    while (files_.modificationTime(nameOf(number), Folder::Photos)) ++number;
    files_.write(nameOf(number), Folder::Photos, stage_.graphics().encodePng(*picture));
}

void DesktopSystem::setStatusBar(StatusBar style) {
    stage_.layer(Layer::StatusBar).setVisible(style != StatusBar::Hidden);
}

void DesktopSystem::drawStatusBar() {
    constexpr double kMargin = 10;
    Group& bar = stage_.layer(Layer::StatusBar);
    const double height = stage_.screen().statusBarHeight;
    // The old shapes go first, or a resize would lay a second bar over the first.
    bar.removeChildren();
    bar.add<Shape>(Rect{0, 0, stage_.width(), height}, grey(0, 0.28));
    addSignal(bar, {kMargin, height / 2});
    addBattery(bar, {stage_.width() - kMargin, height / 2});
}

}  // namespace drawpulse
