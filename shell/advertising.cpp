/*
 * Drives the ads from plug-in events. A started plug-in loads a banner and an interstitial; a
 * loaded banner is measured against the height known from before, and a closed interstitial leads
 * on to the page that was waiting behind it. The banner height is shared with the pages through
 * globalData and kept in the stored settings for the next run. Two free functions deal with the
 * consent prompts.
 */
#include "shell/advertising.h"

#include <cmath>

#include "platform/json.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

Json recordOf(const AdEvent& event) {
    // The phase's number is the index, so the names must stand in the order of AdEvent::Phase,
    // with one for each phase.
    constexpr const char* kPhases[] = {"started", "loaded",  "displayed",
                                       "closed",  "clicked", "failed"};
    return {{"phase", kPhases[static_cast<int>(event.phase)]},
            {"type", event.type == AdType::Banner ? "banner" : "interstitial"}};
}

}  // namespace

Advertising::Advertising(App& app, double barHeight)
    : app_(app), barHeight_(barHeight), knownBannerHeight_(app.stored.adSettings().bannerHeight) {
    // With ads off attListener stays empty too, which keeps requestTrackingConsent from raising
    // its prompt.
    if (!app.myApp.adsOn) return;
    if (app.platform.device.os == Os::Ios) {
        app.attListener = [this] { startPlugIn(); };
        if (app.platform.tracking.status() != TrackingStatus::NotDetermined) startPlugIn();
    }
    startPlugIn();
}

void Advertising::startPlugIn() {
    app_.platform.ads.start(app_.myApp.testMode, life_.lifetime(),
                            [this](const AdEvent& event) { adListener(event); });
}

// Every event is logged, but only three kinds are acted on. A loaded interstitial needs no step
// here.
void Advertising::adListener(const AdEvent& event) {
    app_.console.print_r(recordOf(event));
    if (event.phase == AdEvent::Phase::Started) {
        app_.platform.ads.load(AdType::Banner, app_.myApp.bannerID);
        app_.platform.ads.load(AdType::Interstitial, app_.myApp.interstitialID);
    } else if (event.phase == AdEvent::Phase::Loaded && event.type == AdType::Banner) {
        onBannerLoaded();
    } else if (event.phase == AdEvent::Phase::Closed) {
        onClosed();
    }
}

void Advertising::onBannerLoaded() {
    const double height = app_.platform.ads.bannerHeight();
    // The pages have left room for the known height, so a banner of another would cover them.
    if (knownBannerHeight_ && std::round(*knownBannerHeight_) == std::round(height)) showBanner();
    // Both this test and the one above need the old height, so it is replaced only afterwards.
    // With 50.2 known and 49.8 loaded, both round to 50 and the banner shows. With 90 loaded it
    // stays hidden for now, but 90 is passed on and stored. On a first load the height is only
    // remembered.
    if (knownBannerHeight_.value_or(0) != 0) app_.globalData.bannerHeight = height;
    knownBannerHeight_ = height;
    app_.stored.changeAdSettings({.bannerHeight = height});
}

void Advertising::onClosed() {
    MyApp& myApp = app_.myApp;
    // Cleared first, as onSystemEvent ignores events while intOut is set.
    myApp.intOut = false;
    if (!myApp.currentScene.empty()) app_.goToFresh(myApp.currentScene, myApp.sceneOptions);
    app_.globalData.bannerHeight = app_.platform.ads.bannerHeight();
    showBanner();
    app_.platform.ads.load(AdType::Interstitial, myApp.interstitialID);
}

void Advertising::showBanner() {
    app_.platform.ads.showBanner(barHeight_ + app_.platform.ads.bannerHeight() / 8);
}

void offerAdConsent(App& app, const Params& params) {
    if (app.myApp.showConsent && app.stored.adSettings().madeChoice == false) {
        app.platform.scenes.showOverlay(scene::kPrivacyPolicy, overlayChange(params));
    }
}

void requestTrackingConsent(App& app) {
    TrackingConsent& tracking = app.platform.tracking;
    // An empty attListener means that no ads wait for the answer; calling it would throw.
    if (app.attListener && tracking.status() == TrackingStatus::NotDetermined) {
        tracking.request(app.lifetime(), [&app](TrackingStatus) { app.attListener(); });
    }
}

}  // namespace drawpulse
