/*
 * Connects platform events to the app's state for as long as the app lives. Keys can change the
 * page or capture the screen, system events mark data for reloading through flags in MyApp, and a
 * resize is only logged.
 */
#include "shell/app_listeners.h"

#include "platform/numbers.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

void onBackKey(App& app) {
    Scenes& scenes = app.platform.scenes;
    const std::string page = scenes.currentPage();
    // The overlay is tested before the page beneath it, so that one press closes the payouts and
    // leaves the page open. A second press then goes to the state page.
    if (scenes.currentOverlay() == scene::kPayouts) {
        scenes.removeHidden();
        scenes.remove(scene::kPayouts);
    } else if (page == scene::kGamePage || page == scene::kGamePage2 || page == scene::kSettings ||
               page == scene::kSettings2 || page == scene::kPrivacy) {
        ++app.myApp.pageLoads;
        app.goToFresh(scene::kStatePage, {.effect = Effect::Fade});
    }
}

bool onKeyEvent(App& app, const KeyEvent& key) {
    if (key.name == kBackKey && key.phase == KeyEvent::Phase::Up) {
        if (app.platform.device.os != Os::Ios) onBackKey(app);
        // The key counts as handled even when onBackKey finds nothing to do, as on the state page,
        // or is not called at all, as on iOS.
        return true;
    }
    if (key.name == "s" && key.phase == KeyEvent::Phase::Down) {
        app.platform.system.captureScreen();
        return true;
    }
    return false;
}

void onSystemEvent(App& app) {
    const std::string page = app.platform.scenes.currentPage();
    // While an interstitial is out no reload is marked, because Advertising::onClosed opens the
    // waiting page afresh by itself.
    if (app.myApp.intOut || page.empty() || page == scene::kPrivacy || page == scene::kSettings) {
        return;
    }
    app.myApp.reloadTrue = true;
    app.myApp.reloadTrueStates = true;
}

void onResize(const App& app) {
    const Screen& screen = app.platform.stage.screen();
    const std::string height = numberText(screen.size.height);
    app.console.print("actual content height " + height);
    app.console.print("content height " + height);
    // The safe height leaves out the status bar and the bottom inset: 800 with 24 and 34 taken off
    // gives 742.
    app.console.print("safe actual content height " +
                      numberText(screen.size.height - screen.statusBarHeight - screen.bottomInset));
    app.console.print("viewable content height " + height);
}

}  // namespace

void listenToAppEvents(App& app) {
    AppEvents& events = app.platform.events;
    events.key.add(app.lifetime(), [&app](const KeyEvent& key) { return onKeyEvent(app, key); });
    events.system.add(app.lifetime(), [&app](SystemEvent) { onSystemEvent(app); });
    events.resize.add(app.lifetime(), [&app] { onResize(app); });
}

}  // namespace drawpulse
