#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/ads.h"
#include "platform/clock.h"

namespace drawpulse {

/// Stands between the app and the ad plug-in, so that a test can see the calls and bend the
/// answers.
class WatchedAds : public Ads {
public:
    struct Load {
        AdType type;
        std::string unitId;

        bool operator==(const Load&) const = default;
    };

    /// `afterEvent` lets the app react to an injected event.
    explicit WatchedAds(std::function<void()> afterEvent) : afterEvent_(std::move(afterEvent)) {}

    /// Begins a run of the app: the calls are forgotten, the settings stay.
    void watch(Ads& plugIn, Clock& clock);

    /// The test mode of each start.
    const std::vector<bool>& starts() const { return run_.starts; }
    const std::vector<Load>& loads() const { return run_.loads; }
    /// Nothing while the banner is hidden.
    std::optional<double> bannerTop() const { return run_.bannerTop; }
    int interstitialsShown() const { return run_.interstitialsShown; }

    void setBannerHeight(double height) { bannerHeight_ = height; }
    /// Makes the loads of that type fail from now on.
    void failLoads(AdType type) { failing_.insert(type); }
    /// No interstitial is loaded until the next load.
    void unloadInterstitial() { run_.unloaded = true; }
    void inject(AdEvent event);

    void start(bool testMode, Lifetime owner,
               std::function<void(const AdEvent&)> listener) override;
    void load(AdType type, const std::string& unitId) override;
    double bannerHeight() const override;
    void showBanner(double top) override;
    void hideBanner() override;
    bool isInterstitialLoaded() const override;
    void showInterstitial() override;

private:
    struct Run {
        Ads* plugIn = nullptr;
        Clock* clock = nullptr;
        Lifetime owner;
        std::function<void(const AdEvent&)> listener;
        std::vector<bool> starts;
        std::vector<Load> loads;
        std::optional<double> bannerTop;
        int interstitialsShown = 0;
        bool unloaded = false;
    };

    void post(AdEvent event) const;

    std::function<void()> afterEvent_;
    std::optional<double> bannerHeight_;
    std::set<AdType> failing_;
    Run run_;
};

}  // namespace drawpulse
