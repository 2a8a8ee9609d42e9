/*
 * Records the app's ad calls and passes them to the plug-in, unless a test's settings call for
 * another answer. Answers made here go through the clock to the listener that `start` kept, so
 * `watch` comes first, then `start`, then the rest.
 */
#include "tests/support/watched_ads.h"

namespace drawpulse {

void WatchedAds::watch(Ads& plugIn, Clock& clock) {
    run_ = {.plugIn = &plugIn, .clock = &clock};
}

void WatchedAds::inject(AdEvent event) {
    post(event);
    afterEvent_();
}

void WatchedAds::start(bool testMode, Lifetime owner,
                       std::function<void(const AdEvent&)> listener) {
    run_.starts.push_back(testMode);
    run_.owner = owner;
    run_.listener = listener;
    // Moves the arguments away, so the copies that `post` needs are taken before.
    run_.plugIn->start(testMode, std::move(owner), std::move(listener));
}

void WatchedAds::load(AdType type, const std::string& unitId) {
    run_.loads.push_back({type, unitId});
    // The failed load is still recorded, but the plug-in does not hear of it, and an unloaded
    // interstitial stays unloaded.
    if (failing_.contains(type)) return post({AdEvent::Phase::Failed, type});
    if (type == AdType::Interstitial) run_.unloaded = false;
    run_.plugIn->load(type, unitId);
}

double WatchedAds::bannerHeight() const {
    return bannerHeight_.value_or(run_.plugIn->bannerHeight());
}

void WatchedAds::showBanner(double top) {
    run_.bannerTop = top;
    run_.plugIn->showBanner(top);
}

void WatchedAds::hideBanner() {
    run_.bannerTop.reset();
    run_.plugIn->hideBanner();
}

bool WatchedAds::isInterstitialLoaded() const {
    return !run_.unloaded && run_.plugIn->isInterstitialLoaded();
}

void WatchedAds::showInterstitial() {
    // Answers with Closed at once and leaves the count alone, so only what the plug-in was asked
    // to show is counted.
    if (!isInterstitialLoaded()) return post({AdEvent::Phase::Closed, AdType::Interstitial});
    ++run_.interstitialsShown;
    run_.plugIn->showInterstitial();
}

void WatchedAds::post(AdEvent event) const {
    run_.clock->post(run_.owner, [listener = run_.listener, event] { listener(event); });
}

}  // namespace drawpulse
