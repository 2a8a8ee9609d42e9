#pragma once

#include "platform/ads.h"
#include "platform/desktop/modal_cover.h"

namespace drawpulse {

/// An ad plug-in whose ads always load, and show nothing but what they stand for.
class PlaceholderAds : public Ads {
public:
    PlaceholderAds(Stage& stage, AppEvents& events);

    void start(bool testMode, Lifetime owner,
               std::function<void(const AdEvent&)> listener) override;
    void load(AdType type, const std::string& unitId) override;

    double bannerHeight() const override;
    void showBanner(double top) override;
    void hideBanner() override;

    bool isInterstitialLoaded() const override { return interstitialLoaded_; }
    void showInterstitial() override;

private:
    void drawInterstitial(Group& view);
    void closeInterstitial();
    void post(AdEvent event);

    Stage& stage_;
    Lifetime owner_;
    std::function<void(const AdEvent&)> listener_;
    Ref<Group> banner_;
    ModalCover interstitial_;
    // True from the delivery of an interstitial's Loaded event until showInterstitial() uses it
    // up.
    bool interstitialLoaded_ = false;
    LifetimeOwner life_;
};

}  // namespace drawpulse
