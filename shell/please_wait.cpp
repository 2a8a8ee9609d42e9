/*
 * Shows a waiting text that gains a dot every half second, then passes on to the stored target
 * through showInterstitialNow. The target must be in `app.myApp` before this page is shown.
 */
#include "shell/please_wait.h"

#include "shell/scene_names.h"

namespace drawpulse {
namespace {

constexpr const char* kText = "Please Wait.";
constexpr int kLastFiring = 2;

}  // namespace

PleaseWait::PleaseWait(const Setup& setup, App& app)
    : Scene(setup),
      app_(app),
      frame_(*this, app,
             {.title = "Settings",
              .stampColor = kPageBackground,
              .placeList = belowBar,
              .sideMenu = {.gate = showInterstitialNow}}),
      text_(frame_.content().add<Text>({.text = kText,
                                        .at = app.platform.stage.center(),
                                        .font = app.myApp.fontRegular,
                                        .size = 24,
                                        .color = kBlack})) {}

void PleaseWait::show(Phase phase) {
    app_.removePages({scene::kSettings, scene::kGamePage, scene::kGamePage2, scene::kStatePage,
                      scene::kPrivacy});
    if (phase != Phase::Will) return;
    // Drops the dots left by an earlier showing.
    text_.setText(kText);
    // Started in one phase only, so a showing has a single timer, and tied to that showing.
    app_.platform.clock.every(500ms, kLastFiring, whileShown(),
                              [this](int firing) { onTimer(firing); });
}

void PleaseWait::onTimer(int firing) {
    text_.setText(text_.text() + '.');
    if (firing == kLastFiring) {
        // The gate checks again: if no ad is due by now, it goes straight to the target.
        showInterstitialNow(app_, app_.myApp.currentScene, app_.myApp.sceneOptions);
    }
}

}  // namespace drawpulse
