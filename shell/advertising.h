#pragma once

#include <optional>

#include "shell/app.h"
#include "shell/params.h"

namespace drawpulse {

/// Starts the ad plug-in and answers its events: has the ads loaded, places the banner, and takes
/// the user on after an interstitial.
class Advertising {
public:
    /// `barHeight` is where the pages' "Last Updated" line ends.
    Advertising(App& app, double barHeight);

private:
    void startPlugIn();
    void adListener(const AdEvent& event);
    void onBannerLoaded();
    void onClosed();
    void showBanner();

    App& app_;
    double barHeight_;
    /// From the previous banner load, of this run or an earlier one.
    std::optional<double> knownBannerHeight_;
    LifetimeOwner life_;
};

/// Opens the overlay that asks about personalised ads, if the edition asks and has no answer yet.
void offerAdConsent(App& app, const Params& params);

/// On iOS, raises the tracking prompt while the user has not answered it.
void requestTrackingConsent(App& app);

}  // namespace drawpulse
