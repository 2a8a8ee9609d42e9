#pragma once

#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace drawpulse {

enum class AdType { Banner, Interstitial };

struct AdEvent {
    enum class Phase { Started, Loaded, Displayed, Closed, Clicked, Failed };

    Phase phase = Phase::Started;
    AdType type = AdType::Banner;
};

/// The ad plug-in. Its events come later, on the event loop, never from inside a call.
class Ads {
public:
    virtual ~Ads() = default;

    /// Events go to `listener` from now on, in place of any earlier one. The first is `Started`.
    virtual void start(bool testMode, Lifetime owner,
                       std::function<void(const AdEvent&)> listener) = 0;
    /// A `Loaded` or a `Failed` event follows.
    virtual void load(AdType type, const std::string& unitId) = 0;

    virtual double bannerHeight() const = 0;
    /// The banner stays over every page, its top edge at `top`, until it is hidden.
    virtual void showBanner(double top) = 0;
    virtual void hideBanner() = 0;

    virtual bool isInterstitialLoaded() const = 0;
    /// Covers the screen and uses the loaded interstitial up. A `Closed` event always follows.
    virtual void showInterstitial() = 0;
};

}  // namespace drawpulse
