#pragma once

#include "platform/geometry.h"

namespace drawpulse {

/// What decides where a page's list goes.
struct PageMeasures {
    Size content;
    /// The lower edge of the navigation bar, with its "Last Updated" line if it has one.
    double bar = 0;
    /// The banner's height in the stored file, or 0.
    double storedBanner = 0;
    /// The banner's height as measured in this run, or 0.
    double liveBanner = 0;
    double bottomInset = 0;

    /// The full width, from `top` down to `bottomRoom` above the bottom.
    Rect between(double top, double bottomRoom = 0) const {
        return {0, top, content.width, content.height - top - bottomRoom};
    }
    double bandHeight() const { return 1.25 * storedBanner; }
    double bannerRoom() const { return 1.1 * liveBanner; }
};

using ListPlacement = Rect (*)(const PageMeasures&);

/// From the bar to the bottom.
inline Rect belowBar(const PageMeasures& page) {
    return page.between(page.bar);
}

/// From the bar to what the device's own controls cover.
inline Rect aboveInset(const PageMeasures& page) {
    return page.between(page.bar, page.bottomInset);
}

/// From the bar to the room for a banner at the bottom.
inline Rect aboveBanner(const PageMeasures& page) {
    return page.between(page.bar, page.bannerRoom());
}

/// From the banner's band, when there is one, to the bottom.
inline Rect belowBand(const PageMeasures& page) {
    return page.between(page.bar + page.bandHeight());
}

/// As `belowBand`, but without a band it leaves room for a banner at the bottom.
inline Rect clearOfBanner(const PageMeasures& page) {
    return page.storedBanner != 0 ? belowBand(page) : aboveBanner(page);
}

}  // namespace drawpulse
