/*
 * Lays out a menu of buttons from a table that pairs each label with a function object of the app
 * state.
 */
#include "samples/experiments/launcher.h"

#include "samples/sample_look.h"

namespace drawpulse {
namespace {

struct Entry {
    const char* label;
    /// From the middle of the screen.
    double y;
    // Points to a data member, not to a method, so it must be joined with a `MyApp` before use.
    std::function<void()> MyApp::*action;
};

constexpr Entry kEntries[] = {
    {"Tessaplex Blogs", -120, &MyApp::showScreen2},
    {"Photo Gallery", -50, &MyApp::showScreen3},
    {"Tessaplex Videos", 20, &MyApp::showScreen4},
    {"Map", 90, &MyApp::showScreen5},
    {"Data", 160, &MyApp::showScreen6},
};

}  // namespace

Launcher::Launcher(Setup setup, App& app) : Scene(std::move(setup)) {
    addSampleBackground(view()).blockInput();
    newNavigationBar(view(), sampleBar("Tessaplex Menu"));
    for (const Entry& entry : kEntries) {
        addSampleButton(view(), app.myApp, entry.label, view().stage().center().y + entry.y,
                        [&action = app.myApp.*entry.action] {
                            if (action) action();
                        });
    }
}

}  // namespace drawpulse
