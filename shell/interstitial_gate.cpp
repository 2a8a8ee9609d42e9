/*
 * Leads to a page either directly or by way of an interstitial. Neither gate hands the target on
 * when an ad is due, so it must already be stored in `app.myApp`, which passGate does before it
 * calls the gate.
 */
#include "shell/interstitial_gate.h"

#include "shell/scene_names.h"

namespace drawpulse {
namespace {

bool isInterstitialDue(const App& app) {
    // The comparison is strict: with adTime 5000 and adWait 1200, the first due second is 6201.
    return app.myApp.adTime + app.myApp.adWait < app.platform.clock.wallTime() &&
           app.platform.ads.isInterstitialLoaded() && app.myApp.pageLoads % 2 == 0;
}

}  // namespace

void showInterstitial(App& app, const std::string& nextScene, const SceneOptions& options) {
    ++app.myApp.pageLoads;
    if (!isInterstitialDue(app)) return app.goToFresh(nextScene, options);
    app.platform.scenes.goTo(scene::kPleaseWait, options);
}

void showInterstitialNow(App& app, const std::string& nextScene, const SceneOptions& options) {
    if (!isInterstitialDue(app)) return app.goToFresh(nextScene, options);
    // Restarts the wait for the next ad.
    app.myApp.adTime = app.platform.clock.wallTime();
    app.myApp.intOut = true;
    app.platform.ads.hideBanner();
    app.platform.ads.showInterstitial();
}

void passGate(App& app, const std::string& nextScene, const SceneOptions& options, Gate gate) {
    app.myApp.currentScene = nextScene;
    app.myApp.sceneOptions = options;
    gate(app, nextScene, options);
}

}  // namespace drawpulse
