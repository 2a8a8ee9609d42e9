/*
 * Draws a circle and logs screen sizes and system events around changes of the system UI. The
 * constructor hides the status bar, starts listening and applies the first mode. After that a tap
 * only changes the stored mode, a resume applies it, and a resize logs the sizes and draws the
 * circle anew.
 */
#include "samples/experiments/main3.h"

#include "platform/display/shape.h"
#include "platform/numbers.h"

namespace drawpulse {
namespace {

std::string nameOf(SystemUiVisibility mode) {
    return mode == SystemUiVisibility::Immersive ? "immersive" : "default";
}

std::string textOf(Size size) {
    return numberText(size.width) + ' ' + numberText(size.height);
}

}  // namespace

Main3::Main3(Platform& platform)
    : stage_(platform.stage),
      system_(platform.system),
      view_(stage_.layer(Layer::Pages).add<Group>()) {
    // Printed before and after the status bar is hidden, so that the log shows both states.
    printSizes();
    system_.setStatusBar(StatusBar::Hidden);
    printSizes();

    // Both listeners capture `this`, so they are tied to the view, which the destructor removes.
    platform.events.resize.add(view_.lifetime(), [this] { onResize(); });
    platform.events.system.add(view_.lifetime(),
                               [this](SystemEvent event) { onSystemEvent(event); });

    system_.print("set ui visibility mode " + nameOf(mode_));
    system_.setSystemUiVisibility(mode_);
    drawCircle();
}

// The view belongs to the stage's layer and would otherwise outlast this object.
Main3::~Main3() {
    view_.remove();
}

void Main3::printSizes() const {
    const Screen& screen = stage_.screen();
    system_.print("===================== printSizes ============================");
    system_.print("androidSystemUiVisibility = " + nameOf(system_.systemUiVisibility()));
    // The content fills the screen, so these three agree.
    for (const char* name : {"content ", "viewable content ", "actual content "}) {
        system_.print(name + textOf(screen.size));
    }
    system_.print("pixel " + textOf(screen.pixelSize()));
    system_.print("===================== printSizes ends =======================");
}

void Main3::drawCircle() {
    const double radius = 0.4 * stage_.width();
    // Clears the old circle but keeps the view, and with it the listeners. On a stage 320 wide the
    // new radius is 128.
    view_.removeChildren();
    auto& circle = view_.add<Shape>(
        {.at = stage_.center(), .size = {2 * radius, 2 * radius}, .cornerRadius = radius});
    circle.onTap([this] {
        using enum SystemUiVisibility;
        mode_ = mode_ == Immersive ? Default : Immersive;
        system_.print("mode changed");
        return true;
    });
}

void Main3::onResize() {
    system_.print("resize2");
    printSizes();
    drawCircle();
}

void Main3::onSystemEvent(SystemEvent event) {
    if (event != SystemEvent::Resume) return;
    system_.print("resume");
    system_.setSystemUiVisibility(mode_);
}

}  // namespace drawpulse
